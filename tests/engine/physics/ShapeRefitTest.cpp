// A collider that changes size keeps its Bullet shape and refits it; what Bullet then sees must
// be what a shape built anew would be.
#include <gtest/gtest.h>

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdlib>
#include <string>

#include "PhysicsTestContext.h"
#include "engine/physics/detail/ShapeDims.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {
using Kind = ColliderGeometry::Kind;

ShapeDims Dims(Kind kind, int axis, Vector3 half, float radius = 0.0f, float halfHeight = 0.0f) {
  ShapeDims d;
  d.kind = kind;
  d.axis = axis;
  d.half = half;
  d.radius = radius;
  d.halfHeight = halfHeight;
  return d;
}

// Everything of a convex shape that collision and inertia read.
void ExpectSameShape(const btCollisionShape& a, const btCollisionShape& b, const std::string& what) {
  EXPECT_EQ(a.getShapeType(), b.getShapeType()) << what;
  EXPECT_EQ(a.getMargin(), b.getMargin()) << what;
  const auto& ca = static_cast<const btConvexInternalShape&>(a);
  const auto& cb = static_cast<const btConvexInternalShape&>(b);
  EXPECT_EQ(ca.getImplicitShapeDimensions(), cb.getImplicitShapeDimensions()) << what;
  EXPECT_EQ(ca.getLocalScaling(), cb.getLocalScaling()) << what;
  btTransform pose(btQuaternion(btVector3(1.0f, 2.0f, 3.0f).normalized(), 0.7f), btVector3(1.0f, -2.0f, 0.5f));
  btVector3 loA, hiA, loB, hiB;
  a.getAabb(pose, loA, hiA);
  b.getAabb(pose, loB, hiB);
  EXPECT_EQ(loA, loB) << what;
  EXPECT_EQ(hiA, hiB) << what;
  btVector3 inertiaA, inertiaB;
  a.calculateLocalInertia(2.0f, inertiaA);
  b.calculateLocalInertia(2.0f, inertiaB);
  EXPECT_EQ(inertiaA, inertiaB) << what;
}

std::atomic<int> bulletAllocations{0};
void* CountingAlloc(size_t size) {
  ++bulletAllocations;
  return std::malloc(size);
}

// Counts Bullet's allocations while it lives (Bullet's default allocator is malloc as well).
struct BulletAllocationCount {
  BulletAllocationCount() {
    bulletAllocations = 0;
    btAlignedAllocSetCustom(CountingAlloc, std::free);
  }
  ~BulletAllocationCount() { btAlignedAllocSetCustom(nullptr, nullptr); }
  int count() const { return bulletAllocations; }
};

struct ShapeRefitTest : PhysicsTestContext {
  // Whether a ray straight down at `x` (across the runner's stick) hits `stick`.
  bool RayHits(float x, const BoxCollider& stick) {
    const Vector3 at = stick.bounds().center();
    RaycastHit hit;
    return world.Raycast({x, at.y + 2.0f, at.z}, {0.0f, -1.0f, 0.0f}, hit, 4.0f) && hit.collider == &stick;
  }
};
}  // namespace

TEST(ResizeShape, GivesAShapeWhatANewOneOfTheNewSizeWouldHave) {
  const Vector3 none;
  struct Case {
    const char* what;
    ShapeDims from, to;
    bool inPlace;
  };
  const Case cases[] = {
      {"a box growing", Dims(Kind::Box, 1, {0.5f, 0.2f, 0.05f}), Dims(Kind::Box, 1, {0.9f, 0.2f, 0.05f}), true},
      // thin boxes get a smaller margin; a thick one gets Bullet's own back
      {"a thin box thickening", Dims(Kind::Box, 1, {0.5f, 0.2f, 0.01f}), Dims(Kind::Box, 1, {0.5f, 0.2f, 0.3f}), true},
      {"a box thinning", Dims(Kind::Box, 1, {0.5f, 0.2f, 0.3f}), Dims(Kind::Box, 1, {0.5f, 0.2f, 0.01f}), true},
      {"a sphere", Dims(Kind::Sphere, 1, none, 0.5f), Dims(Kind::Sphere, 1, none, 0.8f), true},
      {"a capsule along x", Dims(Kind::Capsule, 0, none, 0.3f, 0.9f), Dims(Kind::Capsule, 0, none, 0.2f, 1.4f), true},
      {"a cylinder along z", Dims(Kind::Cylinder, 2, none, 0.3f, 0.05f), Dims(Kind::Cylinder, 2, none, 0.3f, 0.5f),
       true},
      {"a capsule turning from y to z", Dims(Kind::Capsule, 1, none, 0.3f, 0.9f),
       Dims(Kind::Capsule, 2, none, 0.3f, 0.9f), false},
      {"a box becoming a sphere", Dims(Kind::Box, 1, {0.5f, 0.5f, 0.5f}), Dims(Kind::Sphere, 1, none, 0.5f), false},
  };
  for (const Case& c : cases) {
    auto shape = BuildShape(c.from);
    EXPECT_EQ(ResizeShape(*shape, c.to), c.inPlace) << c.what;
    ExpectSameShape(*shape, *BuildShape(c.inPlace ? c.to : c.from), c.what);
  }
}

TEST_F(ShapeRefitTest, AGrowingStickIsRefittedWithoutNewBulletMemory) {
  Character c = CreateCharacter({0.0f, 1.0f, 0.0f}, 4.0f);  // the stick reaches x = 2
  c.body.SetUseGravity(false);
  Simulate(0.2f);
  int allocations = 0;
  {
    BulletAllocationCount count;
    for (int i = 1; i <= 10; ++i) {
      c.stick.transform().SetLocalScale({1.0f + 0.05f * static_cast<float>(i), 1.0f, 1.0f});
      Simulate(0.02f);
    }
    allocations = count.count();
  }
  EXPECT_EQ(allocations, 0);
  // Bullet's stick reaches x = 3 now, and no further
  EXPECT_TRUE(RayHits(2.9f, c.stickBox));
  EXPECT_FALSE(RayHits(3.1f, c.stickBox));
}

TEST_F(ShapeRefitTest, AStickResizedBeforeTheBodysOtherPartsIsRebuiltToTheSameSize) {
  // the stick is the body's first part here, so its change is not the last child's
  GameObject& root = CreateObject("Player", {0.0f, 1.0f, 0.0f});
  root.AddComponent<Rigidbody>().SetUseGravity(false);
  GameObject& stick = CreateObject("Stick", Vector3::zero);
  stick.transform().SetParent(&root.transform(), false);
  stick.transform().SetLocalPosition({0.0f, 0.4f, 0.3f});
  auto& box = stick.AddComponent<BoxCollider>(Vector3(4.0f, 0.1f, 0.1f));
  root.AddComponent<CapsuleCollider>(0.3f, 1.8f);
  Simulate(0.2f);
  EXPECT_FALSE(RayHits(2.5f, box));
  stick.transform().SetLocalScale({1.5f, 1.0f, 1.0f});
  Simulate(0.02f);
  EXPECT_TRUE(RayHits(2.9f, box));
  EXPECT_FALSE(RayHits(3.1f, box));
  // cut back: shorter than it began
  stick.transform().SetLocalScale({0.5f, 1.0f, 1.0f});
  Simulate(0.02f);
  EXPECT_TRUE(RayHits(0.9f, box));
  EXPECT_FALSE(RayHits(1.1f, box));
}
