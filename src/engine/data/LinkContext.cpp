/*
 * Finds live objects by the child indices recorded when a file was read; the path text serves only
 * for the error message.
 */
#include "engine/data/LinkContext.h"

#include "engine/core/Error.h"
#include "engine/scene/GameObject.h"

namespace Engine {

LinkContext LinkContext::ForTemplate(GameObject& root) {
  LinkContext c;
  c.root_ = &root;
  return c;
}

LinkContext LinkContext::ForScene(std::vector<GameObject*> roots) {
  LinkContext c;
  c.sceneRoots_ = std::move(roots);
  c.scene_ = true;
  return c;
}

// Indices {2, 0} mean the first child of the third root in a scene, but the first child of the
// root's third child in a template. Empty indices give the template's root and are an error in a
// scene.
GameObject& LinkContext::Resolve(const ObjectPath& path) const {
  auto mismatch = [&]() -> Error {
    return Error("The object reference \"" + path.text + "\" does not match the live objects it is applied to");
  };
  std::size_t i = 0;
  GameObject* at = root_;
  if (scene_) {
    if (path.indices.empty() || path.indices[0] >= sceneRoots_.size()) throw mismatch();
    at = sceneRoots_[path.indices[0]];
    i = 1;
  }
  if (!at) throw mismatch();
  for (; i < path.indices.size(); ++i) {
    // The bound is checked before the cast to int, so GetChild only gets an index that exists.
    Transform* child = path.indices[i] < static_cast<std::size_t>(at->transform().childCount())
                           ? at->transform().GetChild(static_cast<int>(path.indices[i]))
                           : nullptr;
    if (!child) throw mismatch();
    at = &child->gameObject();
  }
  return *at;
}

}  // namespace Engine
