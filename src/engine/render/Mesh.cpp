/*
 * Holds triangle geometry and keeps its bounds, identity and change count in step with it. Setters
 * replace a whole array and raise version_, so the pair of id and version tells a reader whether
 * its copy is current. Vertices go in before triangles, because SetTriangles checks indices
 * against the current vertex count, and RecalculateNormals needs both.
 */
#include "engine/render/Mesh.h"

#include <atomic>

#include "engine/core/Error.h"

namespace Engine {

namespace {
// Atomic, so meshes made on different threads still get distinct ids; the first is 1.
std::uint64_t NextMeshId() {
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}
}  // namespace

// Starts with one empty sub-mesh, the minimum SetSubMeshCount also keeps.
Mesh::Mesh() : subMeshes_(1), id_(NextMeshId()) {}

// The copy takes a new id and its version restarts at 1, so it is not mistaken for the source.
Mesh::Mesh(const Mesh& other)
    : name(other.name),
      vertices_(other.vertices_),
      normals_(other.normals_),
      colors_(other.colors_),
      uvs_(other.uvs_),
      subMeshes_(other.subMeshes_),
      boundsMin_(other.boundsMin_),
      boundsMax_(other.boundsMax_),
      id_(NextMeshId()) {}

// Unlike the copy constructor this keeps the id: it is the same mesh with new content, hence the
// version bump.
Mesh& Mesh::operator=(const Mesh& other) {
  if (this == &other) return *this;
  name = other.name;
  vertices_ = other.vertices_;
  normals_ = other.normals_;
  colors_ = other.colors_;
  uvs_ = other.uvs_;
  subMeshes_ = other.subMeshes_;
  boundsMin_ = other.boundsMin_;
  boundsMax_ = other.boundsMax_;
  Changed();
  return *this;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  RecalculateBounds();
  Changed();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
  normals_ = std::move(normals);
  Changed();
}

void Mesh::SetColors(std::vector<Color> colors) {
  colors_ = std::move(colors);
  Changed();
}

void Mesh::SetUVs(int channel, std::vector<Vector4> uvs) {
  if (channel < 0 || channel >= kUvChannels) throw Error("UV channel " + std::to_string(channel) + " does not exist (0 to 3)");
  uvs_[static_cast<std::size_t>(channel)] = std::move(uvs);
  Changed();
}

void Mesh::SetUVs(int channel, const std::vector<Vector2>& uvs) {
  std::vector<Vector4> wide;
  wide.reserve(uvs.size());
  for (Vector2 v : uvs) wide.emplace_back(v.x, v.y, 0.0f, 0.0f);
  SetUVs(channel, std::move(wide));
}

// Shrinking drops the last sub-meshes with their indices; counts below 1 become 1.
void Mesh::SetSubMeshCount(int count) {
  subMeshes_.resize(static_cast<std::size_t>(count < 1 ? 1 : count));
  Changed();
}

// All checks run before anything is stored, so an Error leaves the mesh as it was.
void Mesh::SetTriangles(std::vector<std::uint32_t> indices, int subMesh) {
  if (subMesh < 0) throw Error("Sub-mesh " + std::to_string(subMesh) + " does not exist");
  if (indices.size() % 3 != 0) throw Error("Triangle indices come in threes (got " + std::to_string(indices.size()) + ")");
  for (std::size_t i = 0; i < indices.size(); ++i)
    if (indices[i] >= vertices_.size())
      throw Error("Triangle index " + std::to_string(i) + " is " + std::to_string(indices[i]) + ", beyond the " +
                  std::to_string(vertices_.size()) + " vertices");
  // Setting sub-mesh 2 on a mesh that has one makes three, with sub-mesh 1 empty.
  if (static_cast<std::size_t>(subMesh) >= subMeshes_.size()) subMeshes_.resize(static_cast<std::size_t>(subMesh) + 1);
  subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(indices);
  Changed();
}

std::vector<std::uint32_t> Mesh::triangles() const {
  std::vector<std::uint32_t> all;
  for (const auto& s : subMeshes_) all.insert(all.end(), s.begin(), s.end());
  return all;
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> normals(vertices_.size());
  for (const auto& s : subMeshes_)
    for (std::size_t i = 0; i + 2 < s.size(); i += 3) {
      Vector3 a = vertices_[s[i]], b = vertices_[s[i + 1]], c = vertices_[s[i + 2]];
      // With x right, y up and the view along +z, a triangle running clockwise on screen has
      // (b - a) x (c - a) pointing back at the viewer: out of its front face.
      Vector3 n = Vector3::Cross(b - a, c - a);
      // The cross product's length is twice the triangle's area, so larger faces weigh more in the
      // sum. For a = (0,0,0), b = (0,1,0), c = (1,0,0) it is (0,0,-1).
      normals[s[i]] += n;
      normals[s[i + 1]] += n;
      normals[s[i + 2]] += n;
    }
  for (Vector3& n : normals) n = n.normalized();
  SetNormals(std::move(normals));
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    boundsMin_ = boundsMax_ = Vector3::zero;
    return;
  }
  // Starting from a vertex rather than zero keeps the origin out of the box: x from 5 to 7 gives a
  // minimum of 5.
  boundsMin_ = boundsMax_ = vertices_[0];
  for (const Vector3& v : vertices_) {
    boundsMin_ = Vector3::Min(boundsMin_, v);
    boundsMax_ = Vector3::Max(boundsMax_, v);
  }
}

}  // namespace Engine
