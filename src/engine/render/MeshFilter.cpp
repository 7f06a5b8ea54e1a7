/*
 * Shares a mesh until mesh() clones it; both pointers then hold the clone, so sharedMesh() shows
 * later edits.
 */
#include "engine/render/MeshFilter.h"

namespace Engine {

void MeshFilter::SetSharedMesh(std::shared_ptr<const Mesh> mesh) {
  shared_ = std::move(mesh);
  own_.reset();
}

Mesh* MeshFilter::mesh() {
  if (!shared_) return nullptr;
  if (!own_) {
    own_ = std::make_shared<Mesh>(*shared_);
    shared_ = own_;
  }
  return own_.get();
}

}  // namespace Engine
