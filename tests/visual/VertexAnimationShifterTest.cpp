/*
 * Checks that VertexAnimationShifter writes an offset into the z of texture channel 3, on a mesh
 * copy of its own. Copy builds an object as a template would, with filter and offset set before it
 * wakes, and waking does the shift. An offset of 0 asks for a drawn phase instead of a fixed one.
 */
#include <set>

#include "VisualFixture.h"
#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "visual/VertexAnimationShifter.h"

using namespace Engine;
using VertexAnimation::VertexAnimationShifter;

namespace {

struct ShifterTest : VisualTest::VisualFixture {
  // The built-in quad has no channel 3, so this copy adds one. Each z starts at 0, and x, y and w
  // differ from vertex to vertex, so a write to the wrong component shows.
  std::shared_ptr<Mesh> shared = [] {
    auto m = std::make_shared<Mesh>(*PrimitiveMeshes::Get(PrimitiveType::Quad));
    m->SetUVs(3, std::vector<Vector4>{{1, 2, 0, 4}, {5, 6, 0, 8}, {9, 10, 0, 12}, {13, 14, 0, 16}});
    return m;
  }();

  // A copy of the animated object: filter and offset set before it wakes, as a template sets them.
  VertexAnimationShifter& Copy(int offset) {
    GameObject& o = GameObject::Create("Grass");
    // Kept asleep until the offset is set, since waking is what applies it.
    o.SetActive(false);
    auto& filter = o.AddComponent<MeshFilter>();
    filter.SetSharedMesh(shared);
    auto& shifter = o.AddComponent<VertexAnimationShifter>();
    shifter.Reset();  // as when the component is added in the editor: the holder beside it
    shifter.offset = offset;
    o.SetActive(true);
    return shifter;
  }
};

}  // namespace

TEST_F(ShifterTest, AFixedOffsetGoesIntoTheZOfChannelThreeOfItsOwnCopy) {
  VertexAnimationShifter& s = Copy(7);
  ASSERT_NE(s.filter, nullptr);
  EXPECT_EQ(s.filter, s.GetComponent<MeshFilter>());
  const auto& uv3 = s.filter->sharedMesh()->uv(3);
  EXPECT_EQ(uv3, (std::vector<Vector4>{{1, 2, 7, 4}, {5, 6, 7, 8}, {9, 10, 7, 12}, {13, 14, 7, 16}}));
  EXPECT_NE(s.filter->sharedMesh(), shared);  // the shared mesh is not touched
  EXPECT_EQ(shared->uv(3)[0].z, 0.0f);
  // A later change is applied at once and replaces the old z: the last vertex goes from 7 to -3,
  // not to 4.
  s.SetOffset(-3);
  EXPECT_EQ(s.filter->sharedMesh()->uv(3)[3], Vector4(13, 14, -3, 16));
}

TEST_F(ShifterTest, WithoutAnOffsetEachCopyDrawsItsOwnPhase) {
  std::set<float> phases;
  for (int i = 0; i < 8; ++i) {
    VertexAnimationShifter& s = Copy(0);
    const auto& uv3 = s.filter->sharedMesh()->uv(3);
    float z = uv3[0].z;
    EXPECT_GE(z, 0.0f);
    EXPECT_LE(z, 999.0f);
    EXPECT_EQ(z, static_cast<float>(static_cast<int>(z)));  // a whole number
    // One phase serves the whole mesh, so its vertices stay in step.
    for (const Vector4& v : uv3) EXPECT_EQ(v.z, z);
    phases.insert(z);
  }
  // Two copies may draw the same number, so the test only asks that the eight are not all alike.
  EXPECT_GT(phases.size(), 1u);
}

TEST_F(ShifterTest, AMeshWithoutChannelThreeIsLeftAsItIsAndNoMeshIsReported) {
  GameObject& o = GameObject::Create("Plain");
  o.SetActive(false);
  auto& filter = o.AddComponent<MeshFilter>();
  filter.SetSharedMesh(PrimitiveMeshes::Get(PrimitiveType::Quad));
  auto& shifter = o.AddComponent<VertexAnimationShifter>();
  shifter.filter = &filter;
  shifter.offset = 5;
  o.SetActive(true);
  // The shifter must not add the missing channel, even with an offset of 5 set.
  EXPECT_TRUE(filter.sharedMesh()->uv(3).empty());

  LogCapture log;
  GameObject& lonely = GameObject::Create("Lonely");
  // This object is active from the start, so the component wakes as it is added, with no filter
  // assigned.
  lonely.AddComponent<VertexAnimationShifter>();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "VertexAnimationShifter on \"Lonely\" has no mesh to shift"));
}
