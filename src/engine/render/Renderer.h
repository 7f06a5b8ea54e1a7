#pragma once
#include <memory>
#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Base of the components that draw a mesh with materials (MeshRenderer, TextMesh). Sub-mesh i
/// draws with material i (the last one for any beyond). While active and enabled it is on the
/// render system's list; an object's layer is tested against each camera's culling mask.
class Renderer : public Component {
 public:
  /// The first material, shared with whatever else uses it; null when none.
  std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) { materials_ = std::move(materials); }
  /// This renderer's own copy of its first material, made on the first call (later changes touch
  /// this renderer only); null when it has no material.
  Material* material();

  /// The mesh to draw now, or null to draw nothing (called once per camera per frame).
  virtual std::shared_ptr<const Mesh> meshToDraw() = 0;

 protected:
  Renderer() = default;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  bool ownsFirst_ = false;
};

}  // namespace Engine
