/*
 * Checks the built-in shapes and the mesh container beneath them. The winding decides which side
 * of a triangle is the front, so the tests recompute face directions from the corner order and
 * compare them with the stored normals. Closed shapes are measured against a centre that may
 * depend on the point, flat ones against one fixed direction. The Mesh tests cover copying,
 * version counting, refused input and computed normals.
 */
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/render/PrimitiveMeshes.h"

using namespace Engine;

namespace {

// Every triangle of a closed shape around the origin must face outward: its corners run
// clockwise seen from outside, i.e. (b - a) × (c - a) points away from the centre, and the
// vertex normals agree.
void ExpectOutwardClockwise(const Mesh& mesh, Vector3 centreOf(Vector3)) {
  const auto& v = mesh.vertices();
  const auto& n = mesh.normals();
  const auto tri = mesh.triangles();
  ASSERT_FALSE(tri.empty());
  for (std::size_t i = 0; i < tri.size(); i += 3) {
    Vector3 a = v[tri[i]], b = v[tri[i + 1]], c = v[tri[i + 2]];
    // The cross product depends on the corner order, so swapping two corners flips its sign and
    // fails the check. Its length is twice the triangle's area, so a triangle collapsed to a line
    // or point gives 0 and fails too.
    Vector3 face = Vector3::Cross(b - a, c - a);
    Vector3 middle = (a + b + c) / 3.0f;
    // The centre is asked for per triangle, as a long shape has no single point from which outward
    // can be judged well. On a capsule a middle at height 0.9 is measured from (0, 0.5, 0), the
    // centre of the upper cap.
    EXPECT_GT(Vector3::Dot(face, middle - centreOf(middle)), 0.0f) << mesh.name << " triangle " << i / 3;
    // Only the first corner's normal is compared, and it need only lie on the same side as the
    // face, since smooth shapes have normals that lean away from it.
    EXPECT_GT(Vector3::Dot(face, n[tri[i]]), 0.0f) << mesh.name << " triangle " << i / 3;
  }
  for (const Vector3& normal : n) EXPECT_NEAR(normal.magnitude(), 1.0f, 1e-4f) << mesh.name;
}

Vector3 Origin(Vector3) { return Vector3::zero; }
// The axis of a capsule or cylinder: the nearest point on the y axis, clamped to its straight part.
Vector3 Axis(Vector3 p) { return {0, Mathf::Clamp(p.y, -0.5f, 0.5f), 0}; }

}  // namespace

TEST(PrimitiveMeshes, ClosedShapesFaceOutwardWithTheirDocumentedSizes) {
  struct Case {
    PrimitiveType type;
    Vector3 min, max;
    Vector3 (*centre)(Vector3);
  } cases[] = {
      {PrimitiveType::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, Origin},
      {PrimitiveType::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, Origin},
      {PrimitiveType::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, Axis},
      {PrimitiveType::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, Origin},
  };
  for (const Case& c : cases) {
    auto mesh = PrimitiveMeshes::Get(c.type);
    // Runs over x, y and z by index.
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(mesh->boundsMin()[k], c.min[k], 1e-4f) << mesh->name;
      EXPECT_NEAR(mesh->boundsMax()[k], c.max[k], 1e-4f) << mesh->name;
    }
    // One uv per vertex: a shorter list would leave some vertices without texture coordinates.
    EXPECT_EQ(mesh->uv(0).size(), mesh->vertices().size());
    ExpectOutwardClockwise(*mesh, c.centre);
  }
}

TEST(PrimitiveMeshes, FlatShapesFaceTheirDocumentedSide) {
  auto plane = PrimitiveMeshes::Get(PrimitiveType::Plane);
  // A grid of 10 by 10 cells has 11 * 11 = 121 vertices, and two triangles per cell make 10 * 10 *
  // 2 * 3 = 600 indices.
  EXPECT_EQ(plane->vertices().size(), 121u);
  EXPECT_EQ(plane->triangles().size(), 600u);
  EXPECT_NEAR(plane->boundsMax().x, 5.0f, 1e-5f);
  auto quad = PrimitiveMeshes::Get(PrimitiveType::Quad);
  for (auto [mesh, facing] : {std::pair{plane, Vector3::up}, std::pair{quad, Vector3::back}}) {
    const auto& v = mesh->vertices();
    const auto t = mesh->triangles();
    for (std::size_t i = 0; i < t.size(); i += 3)
      EXPECT_GT(Vector3::Dot(Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]), facing), 0.0f) << mesh->name;
  }
}

TEST(Mesh, CopiesAreIndependentAndChangesAreCounted) {
  // Copies the cached shape first, so the changes below don't touch the mesh that other users of
  // the quad get.
  Mesh original = *PrimitiveMeshes::Get(PrimitiveType::Quad);
  Mesh copy = original;
  // A copy needs its own id, or anything that tells meshes apart by id would take the two for one.
  EXPECT_NE(copy.id(), original.id());
  const auto before = copy.version();
  copy.SetUVs(3, std::vector<Vector4>(4, Vector4(1, 2, 3, 4)));
  EXPECT_GT(copy.version(), before);
  EXPECT_TRUE(original.uv(3).empty());
  EXPECT_EQ(copy.uv(3)[2], Vector4(1, 2, 3, 4));
}

TEST(Mesh, RefusesTrianglesBeyondItsVertices) {
  Mesh mesh;
  mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  // Three vertices allow the indices 0 to 2, so 3 is one too far. The next two calls fail on a
  // count that isn't a multiple of three and on a uv channel above 3.
  EXPECT_THROW(mesh.SetTriangles({0, 1, 3}), Error);
  EXPECT_THROW(mesh.SetTriangles({0, 1}), Error);
  EXPECT_THROW(mesh.SetUVs(4, std::vector<Vector4>{}), Error);
  // Filling submesh 1 first creates submesh 0 as an empty one, so the count is 2.
  mesh.SetTriangles({0, 1, 2}, 1);
  EXPECT_EQ(mesh.subMeshCount(), 2);
  EXPECT_TRUE(mesh.GetTriangles(0).empty());
}

TEST(Mesh, RecalculatedNormalsPointOutOfTheFrontFace) {
  Mesh mesh;
  // Clockwise as a camera looking along +z sees it: the front faces -z.
  mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  mesh.SetTriangles({0, 1, 2});
  // For these corners (b - a) × (c - a) is (0, 1, 0) × (1, 0, 0) = (0, 0, -1), which is the back
  // direction.
  mesh.RecalculateNormals();
  for (const Vector3& n : mesh.normals()) EXPECT_EQ(n, Vector3::back);
}
