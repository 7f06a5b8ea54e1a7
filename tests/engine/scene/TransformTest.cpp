/*
 * Checks how transforms combine, reparent, order their children and report changes. Most world
 * values follow from one parent placed at (1, 2, 3), turned 90 degrees about y and scaled by 2: a
 * local point is scaled, then turned, then moved. The later tests cover the two ways a change is
 * noticed, by comparing version numbers or through an observer that must be rearmed before it
 * hears of the next change.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

using namespace Engine;

namespace {
// Compares each axis on its own, so a failure names the axis. The tolerance absorbs the rounding
// of rotations.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

struct TransformTest : ::testing::Test {
  // Must stay ahead of the objects: members are initialised in declaration order, and
  // GameObject::Create is given no runtime, so it relies on the current one.
  Runtime runtime;
  GameObject& parent = GameObject::Create("Parent");
  GameObject& child = GameObject::Create("Child");
  void SetUp() override {
    parent.transform().SetLocalPosition({1, 2, 3});
    parent.transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent.transform().SetLocalScale({2, 2, 2});
  }
};
}  // namespace

TEST_F(TransformTest, ChildWorldPlacementComposesItsParents) {
  child.transform().SetParent(&parent.transform(), false);
  child.transform().SetLocalPosition({0, 0, 1});
  // +z of the parent points along world +x after its 90 degree turn, doubled by its scale.
  ExpectNear(child.transform().position(), {3, 2, 3});
  // A direction takes the parent's turn but not its scale, so it keeps length 1.
  ExpectNear(child.transform().forward(), Vector3::right);
  ExpectNear(child.transform().lossyScale(), {2, 2, 2});
  // The y axis is the axis of the turn, so (0, 1, 0) is only doubled and then moved: (0, 2, 0) +
  // (1, 2, 3). The inverse below undoes the steps in reverse order.
  ExpectNear(parent.transform().TransformPoint({0, 1, 0}), {1, 4, 3});
  ExpectNear(parent.transform().InverseTransformPoint({3, 2, 3}), {0, 0, 1});
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOrLocalValuesAsAsked) {
  child.transform().SetPosition({5, 0, 0});
  // Keeping the world placement rewrites the local values: under a parent scaled by 2, a world
  // scale of 1 needs a local scale of 0.5.
  child.transform().SetParent(&parent.transform(), true);
  ExpectNear(child.transform().position(), {5, 0, 0});
  ExpectNear(child.transform().lossyScale(), {1, 1, 1});

  GameObject& other = GameObject::Create("Other");
  other.transform().SetLocalPosition({5, 0, 0});
  other.transform().SetParent(&parent.transform(), false);
  ExpectNear(other.transform().localPosition(), {5, 0, 0});
  // (5, 0, 0) doubles to (10, 0, 0), the turn takes +x to -z giving (0, 0, -10), and the parent's
  // position brings it to (1, 2, -7).
  ExpectNear(other.transform().position(), {1, 2, -7});

  other.transform().SetParent(nullptr, true);
  ExpectNear(other.transform().position(), {1, 2, -7});
  EXPECT_EQ(other.transform().parent(), nullptr);
}

TEST_F(TransformTest, SiblingOrderAndPathLookup) {
  GameObject& a = GameObject::Create("Hands");
  GameObject& b = GameObject::Create("Body");
  GameObject& palm = GameObject::Create("RightPalm");
  a.transform().SetParent(&parent.transform());
  b.transform().SetParent(&parent.transform());
  palm.transform().SetParent(&a.transform());
  EXPECT_EQ(parent.transform().Find("Hands/RightPalm"), &palm.transform());
  EXPECT_EQ(parent.transform().Find("Hands/Missing"), nullptr);
  // The fixture's `child` is not parented in this test, so Hands is at 0 and Body at 1.
  EXPECT_EQ(b.transform().GetSiblingIndex(), 1);
  b.transform().SetAsFirstSibling();
  EXPECT_EQ(parent.transform().GetChild(0), &b.transform());
  EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
  // The palm sits below Hands, which sits below the parent, so this would close a loop in the
  // hierarchy.
  EXPECT_THROW(parent.transform().SetParent(&palm.transform()), Error);
}

TEST_F(TransformTest, VersionGrowsWhenAnAncestorMoves) {
  child.transform().SetParent(&parent.transform());
  // Only growth is checked, not the size of the step, and none of the child's own local values
  // change.
  auto before = child.transform().version();
  parent.transform().SetLocalScale({3, 1, 1});
  EXPECT_GT(child.transform().version(), before);
}

namespace {
// Writes down what it is told, as a mirroring system would note transforms to look at later.
struct ObserverLog : TransformObserver {
  // Addresses are compared and never followed, so an entry may outlive its transform.
  std::vector<const Transform*> changed;
  std::vector<const Transform*> destroyed;
  void OnTransformChanged(Transform& t) override { changed.push_back(&t); }
  void OnTransformDestroyed(Transform& t) override { destroyed.push_back(&t); }
};
}  // namespace

TEST_F(TransformTest, AWatchedTransformTellsOfTheFirstChangeAfterEachLookAndOfItsEnd) {
  child.transform().SetParent(&parent.transform());
  ObserverLog log;
  child.transform().Watch(&log);
  parent.transform().SetLocalPosition({0, 0, 1});  // a parent's move moves the child
  child.transform().SetLocalScale({2, 2, 2});
  EXPECT_EQ(log.changed, (std::vector<const Transform*>{&child.transform()})) << "once until it looks";
  child.transform().Rearm();
  child.transform().SetParent(nullptr);
  EXPECT_EQ(log.changed.size(), 2u) << "told again after the look";

  parent.transform().Watch(&log);
  parent.transform().Watch(nullptr);  // stops watching
  parent.transform().SetLocalPosition({0, 0, 2});
  EXPECT_EQ(log.changed.size(), 2u);

  // Taken beforehand, because `child` refers to a dead object after the next line. The end is
  // reported although the child was not rearmed since its last change.
  const Transform* gone = &child.transform();
  runtime.scenes().DestroyImmediate(&child);
  EXPECT_EQ(log.destroyed, (std::vector<const Transform*>{gone}));
}
