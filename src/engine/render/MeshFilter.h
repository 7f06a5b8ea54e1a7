#pragma once
#include <memory>

#include "engine/data/Fields.h"
#include "engine/render/MeshAsset.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Holds the mesh of its object, drawn by the MeshRenderer beside it. Designer fields:
/// "primitive" (a built-in shape: "Box", "Sphere", "Capsule", "Cylinder", "Plane", "Quad") or
/// "mesh" (the path of a mesh in meshes/, see MeshAsset.h).
class MeshFilter final : public Component {
 public:
  /// The mesh, possibly shared with other objects; null when none.
  const std::shared_ptr<const Mesh>& sharedMesh() const { return shared_; }
  void SetSharedMesh(std::shared_ptr<const Mesh> mesh);
  /// This object's own copy of the mesh, made on the first call (changes then touch this object
  /// only); null when it has no mesh.
  Mesh* mesh();

  static void Describe(Fields<MeshFilter>& f) {
    f.Setter<PrimitiveType>("primitive", [](MeshFilter& m, PrimitiveType t) { m.SetSharedMesh(PrimitiveMeshes::Get(t)); })
        .Setter<AssetRef<const Mesh>>("mesh", [](MeshFilter& m, const AssetRef<const Mesh>& a) { m.SetSharedMesh(a.shared()); });
  }

 private:
  std::shared_ptr<const Mesh> shared_;
  std::shared_ptr<Mesh> own_;  // set when shared_ is this object's copy
};

}  // namespace Engine
