/*
 * Computes the built-in shapes as vertices and triangles. Each shape function fills a Builder,
 * directly or by sweeping rings around the y axis, and ends with Build, which settles the winding
 * and moves the arrays into a mesh. Shape code may therefore list a triangle's corners in either
 * direction, but its normals must be right. Create makes a fresh mesh, while Get keeps one per
 * shape.
 */
#include "engine/render/PrimitiveMeshes.h"

#include <cmath>
#include <mutex>

namespace Engine {

namespace {

// The three vertex arrays run in parallel, so vertices go in through Add. Build moves the data
// out, so a builder serves for one mesh.
struct Builder {
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<std::uint32_t> indices;

  std::uint32_t Add(Vector3 p, Vector3 n, Vector2 uv) {
    positions.push_back(p);
    normals.push_back(n);
    uvs.push_back(uv);
    return static_cast<std::uint32_t>(positions.size() - 1);
  }
  // Two triangles over the corners a b c d, in order around the quad.
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
  }
  // Rings of `columns + 1` vertices each, stitched into quads.
  void Grid(std::uint32_t first, int rows, int columns) {
    // Needs rows + 1 rings stored from first on. With 10 columns the stride is 11, so row 1,
    // column 2 from first 0 gives a = 13 and the quad 13, 14, 25, 24.
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c) {
        std::uint32_t a = first + static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(c);
        Quad(a, a + 1, a + 1 + stride, a + stride);
      }
  }
  // Turns every triangle so that it runs clockwise seen from the side its normals face, and
  // drops triangles without area (the poles of a sphere).
  void Orient() {
    std::vector<std::uint32_t> kept;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
      Vector3 face = Vector3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
      // At a pole the radius is 0, so two corners coincide and the cross product has no direction
      // to test. The vertices themselves stay.
      if (face.sqrMagnitude() < 1e-12f) continue;
      Vector3 outward = normals[a] + normals[b] + normals[c];
      // In the Quad shape the first triangle's edges (1, 0, 0) and (1, 1, 0) give face (0, 0, 1);
      // against three normals along -z the dot product is -3, so b and c swap.
      if (Vector3::Dot(face, outward) < 0.0f) std::swap(b, c);
      kept.insert(kept.end(), {a, b, c});
    }
    indices = std::move(kept);
  }
  std::shared_ptr<Mesh> Build(const char* name) {
    // Has to run before the moves below, as it reads positions and normals.
    Orient();
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUVs(0, uvs);
    mesh->SetTriangles(std::move(indices));
    return mesh;
  }
};

std::shared_ptr<Mesh> Box() {
  Builder b;
  const Vector3 axes[3] = {Vector3::right, Vector3::up, Vector3::forward};
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {1.0f, -1.0f}) {
      // Each face has four vertices of its own, 24 in all, because faces meeting at a corner need
      // different normals. For +x, i0 lands at (0.5, -0.5, -0.5).
      Vector3 n = axes[axis] * sign;
      Vector3 u = axes[(axis + 1) % 3] * 0.5f;
      Vector3 v = axes[(axis + 2) % 3] * 0.5f;
      Vector3 c = n * 0.5f;
      std::uint32_t i0 = b.Add(c - u - v, n, {0, 0});
      std::uint32_t i1 = b.Add(c + u - v, n, {1, 0});
      std::uint32_t i2 = b.Add(c + u + v, n, {1, 1});
      std::uint32_t i3 = b.Add(c - u + v, n, {0, 1});
      b.Quad(i0, i1, i2, i3);
    }
  return b.Build("Box");
}

// A surface of revolution about y: each ring is (height, radius, normal's y and radial parts).
struct Ring {
  float y, radius, ny, nr, v;
};

void Revolve(Builder& b, const std::vector<Ring>& rings, int segments) {
  const auto first = static_cast<std::uint32_t>(b.positions.size());
  for (const Ring& r : rings)
    for (int s = 0; s <= segments; ++s) {
      // s includes segments, so the seam has two vertices in one place, with u = 0 and u = 1.
      // Sharing one would run the texture backwards through the last column.
      float a = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
      float cx = std::sin(a), cz = std::cos(a);
      b.Add({cx * r.radius, r.y, cz * r.radius}, Vector3(cx * r.nr, r.ny, cz * r.nr).normalized(),
            {static_cast<float>(s) / static_cast<float>(segments), r.v});
    }
  b.Grid(first, static_cast<int>(rings.size()) - 1, segments);
}

// Rings of a hemisphere of radius r from its pole (top when up) to its equator, centred at y0.
void Hemisphere(std::vector<Ring>& rings, float y0, float r, bool up, int steps, float v0, float v1) {
  // Both halves go from top to bottom, so two calls can be chained: with up false, t = 0 is the
  // equator and t = 1 the pole.
  for (int i = 0; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    float polar = (up ? t : 1.0f - t) * Mathf::PI * 0.5f;  // 0 at the pole
    float ny = std::cos(polar) * (up ? 1.0f : -1.0f), nr = std::sin(polar);
    rings.push_back({y0 + ny * r, nr * r, ny, nr, v0 + (v1 - v0) * t});
  }
}

std::shared_ptr<Mesh> Sphere() {
  Builder b;
  std::vector<Ring> rings;
  Hemisphere(rings, 0.0f, 0.5f, true, 12, 1.0f, 0.5f);
  rings.pop_back();  // the equator once
  Hemisphere(rings, 0.0f, 0.5f, false, 12, 0.5f, 0.0f);
  Revolve(b, rings, 32);
  return b.Build("Sphere");
}

std::shared_ptr<Mesh> Capsule() {
  Builder b;
  std::vector<Ring> rings;
  // Both equators stay, at y = 0.5 and y = -0.5; the row of quads between them forms the straight
  // side.
  Hemisphere(rings, 0.5f, 0.5f, true, 8, 1.0f, 0.75f);
  Hemisphere(rings, -0.5f, 0.5f, false, 8, 0.25f, 0.0f);
  Revolve(b, rings, 32);
  return b.Build("Capsule");
}

std::shared_ptr<Mesh> Cylinder() {
  Builder b;
  Revolve(b, {{1.0f, 0.5f, 0.0f, 1.0f, 1.0f}, {-1.0f, 0.5f, 0.0f, 1.0f, 0.0f}}, 32);
  // The caps need their own rim vertices, since those of the side have horizontal normals. The
  // 33rd one serves first + s + 1 at s = 31.
  for (float side : {1.0f, -1.0f}) {
    Vector3 n(0, side, 0);
    std::uint32_t centre = b.Add({0, side, 0}, n, {0.5f, 0.5f});
    std::uint32_t first = static_cast<std::uint32_t>(b.positions.size());
    for (int s = 0; s <= 32; ++s) {
      float a = 2.0f * Mathf::PI * static_cast<float>(s) / 32.0f;
      b.Add({std::sin(a) * 0.5f, side, std::cos(a) * 0.5f}, n, {0.5f + std::sin(a) * 0.5f, 0.5f + std::cos(a) * 0.5f});
    }
    for (std::uint32_t s = 0; s < 32; ++s) b.indices.insert(b.indices.end(), {centre, first + s, first + s + 1});
  }
  return b.Build("Cylinder");
}

std::shared_ptr<Mesh> Plane() {
  Builder b;
  for (int z = 0; z <= 10; ++z)
    for (int x = 0; x <= 10; ++x)
      b.Add({5.0f - static_cast<float>(x), 0.0f, 5.0f - static_cast<float>(z)}, Vector3::up,
            {1.0f - x / 10.0f, 1.0f - z / 10.0f});
  b.Grid(0, 10, 10);
  return b.Build("Plane");
}

std::shared_ptr<Mesh> Quad() {
  Builder b;
  std::uint32_t i0 = b.Add({-0.5f, -0.5f, 0}, Vector3::back, {0, 0});
  std::uint32_t i1 = b.Add({0.5f, -0.5f, 0}, Vector3::back, {1, 0});
  std::uint32_t i2 = b.Add({0.5f, 0.5f, 0}, Vector3::back, {1, 1});
  std::uint32_t i3 = b.Add({-0.5f, 0.5f, 0}, Vector3::back, {0, 1});
  b.Quad(i0, i1, i2, i3);
  return b.Build("Quad");
}

}  // namespace

std::shared_ptr<Mesh> PrimitiveMeshes::Create(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Box: return Box();
    case PrimitiveType::Sphere: return Sphere();
    case PrimitiveType::Capsule: return Capsule();
    case PrimitiveType::Cylinder: return Cylinder();
    case PrimitiveType::Plane: return Plane();
    case PrimitiveType::Quad: return Quad();
  }
  return Box();
}

std::shared_ptr<const Mesh> PrimitiveMeshes::Get(PrimitiveType type) {
  // Made once and never changed, so every runtime (on any thread) may share them.
  static std::mutex mutex;
  static std::array<std::shared_ptr<const Mesh>, 6> shared;
  std::lock_guard lock(mutex);
  // The enum value is the index, so a seventh shape needs a larger array. The lock also covers
  // Create, so two threads cannot both build a slot.
  auto& slot = shared[static_cast<std::size_t>(type)];
  if (!slot) slot = Create(type);
  return slot;
}

}  // namespace Engine
