#pragma once
#include "engine/data/Fields.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Handle.h"

namespace Engine {

class MeshFilter;

/// Draws the mesh of the MeshFilter on its object. Designer fields: "material" (the path of a
/// material in materials/, see MaterialAsset.h) or "materials" (one per sub-mesh). Copies of a
/// template share their materials until material() gives one its own.
class MeshRenderer final : public Renderer {
 public:
  std::shared_ptr<const Mesh> meshToDraw() override;

  static void Describe(Fields<MeshRenderer>& f) {
    f.Setter<AssetRef<Material>>("material", [](MeshRenderer& r, const AssetRef<Material>& m) { r.SetSharedMaterial(m.shared()); })
        .Setter<std::vector<AssetRef<Material>>>("materials", [](MeshRenderer& r, const std::vector<AssetRef<Material>>& list) {
          std::vector<std::shared_ptr<Material>> materials;
          for (const auto& m : list) materials.push_back(m.shared());
          r.SetSharedMaterials(std::move(materials));
        });
  }

 private:
  Handle<MeshFilter> filter_;
};

}  // namespace Engine
