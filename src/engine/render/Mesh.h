#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace Engine {

/// Triangle geometry: positions, normals, four UV channels of four components each, vertex
/// colours and one index list per sub-mesh (each drawn with its own material). Front faces run
/// clockwise as the camera sees them. Plain data: a GL renderer uploads it on first use and again
/// whenever version() has changed. Copying gives an independent mesh with an id of its own.
class Mesh {
 public:
  static constexpr int kUvChannels = 4;

  Mesh();
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh& other);

  std::string name;

  const std::vector<Vector3>& vertices() const { return vertices_; }
  void SetVertices(std::vector<Vector3> vertices);
  const std::vector<Vector3>& normals() const { return normals_; }
  void SetNormals(std::vector<Vector3> normals);
  const std::vector<Color>& colors() const { return colors_; }
  void SetColors(std::vector<Color> colors);

  /// UV channel 0..3 as 4-component vectors (empty when never set).
  const std::vector<Vector4>& uv(int channel) const { return uvs_.at(static_cast<std::size_t>(channel)); }
  void GetUVs(int channel, std::vector<Vector4>& out) const { out = uv(channel); }
  void SetUVs(int channel, std::vector<Vector4> uvs);
  /// Two-component UVs (z and w become 0).
  void SetUVs(int channel, const std::vector<Vector2>& uvs);

  int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  void SetSubMeshCount(int count);
  /// Indices of sub-mesh `subMesh` (grows the sub-mesh count when needed). Indices must be
  /// below the vertex count (checked: an Error names the first bad one).
  void SetTriangles(std::vector<std::uint32_t> indices, int subMesh = 0);
  const std::vector<std::uint32_t>& GetTriangles(int subMesh) const { return subMeshes_.at(static_cast<std::size_t>(subMesh)); }
  /// Every sub-mesh's indices, in order.
  std::vector<std::uint32_t> triangles() const;

  /// Face normals averaged at each vertex (vertices shared by faces get smooth normals).
  void RecalculateNormals();
  /// The box around all vertices (zero when there are none).
  Vector3 boundsMin() const { return boundsMin_; }
  Vector3 boundsMax() const { return boundsMax_; }

  std::uint64_t id() const { return id_; }
  /// Grows on every change.
  std::uint64_t version() const { return version_; }

 private:
  void Changed() { ++version_; }
  void RecalculateBounds();

  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Color> colors_;
  std::array<std::vector<Vector4>, kUvChannels> uvs_;
  std::vector<std::vector<std::uint32_t>> subMeshes_;
  Vector3 boundsMin_;
  Vector3 boundsMax_;
  std::uint64_t id_;
  std::uint64_t version_ = 1;
};

}  // namespace Engine
