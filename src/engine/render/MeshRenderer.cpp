/*
 * Looks up the MeshFilter on first use, and again whenever the kept handle tests empty.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"

namespace Engine {

std::shared_ptr<const Mesh> MeshRenderer::meshToDraw() {
  if (!filter_) filter_ = GetComponent<MeshFilter>();
  return filter_ ? filter_->sharedMesh() : nullptr;
}

}  // namespace Engine
