/*
 * Keeps a component's material slots, copying the first one only when it is asked for as the
 * component's own, and joins or leaves the render system's list.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/Runtime.h"

namespace Engine {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) materials_.resize(1);
  materials_[0] = std::move(material);
  // The new material is shared again, so the next material() call has to copy it before handing it
  // out.
  ownsFirst_ = false;
}

Material* Renderer::material() {
  if (materials_.empty() || !materials_[0]) return nullptr;
  if (!ownsFirst_) {
    materials_[0] = std::make_shared<Material>(*materials_[0]);
    ownsFirst_ = true;
  }
  return materials_[0].get();
}

void Renderer::OnEnable() { Runtime::Current().Module<RenderSystem>().Add(*this); }

void Renderer::OnDisable() {
  if (RenderSystem* system = Runtime::Current().FindModule<RenderSystem>()) system->Remove(*this);
}

}  // namespace Engine
