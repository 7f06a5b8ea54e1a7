#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

/// Where an object reference of a template or a scene points: the path as the designer wrote it
/// and the child indices it was found at when the file was read.
struct ObjectPath {
  std::string text;
  std::vector<std::size_t> indices;
};

/// The live objects that object references are resolved against while parsed values are applied:
/// the root of one template copy (indices walk down from it), the root objects of a scene (the
/// first index picks a root), or nothing (settings records, which hold no object references).
class LinkContext {
 public:
  LinkContext() = default;
  static LinkContext ForTemplate(GameObject& root);
  static LinkContext ForScene(std::vector<GameObject*> roots);

  /// The live object at `path`; an Error when the live tree does not match the definition (a bug).
  GameObject& Resolve(const ObjectPath& path) const;

 private:
  GameObject* root_ = nullptr;
  std::vector<GameObject*> sceneRoots_;
  bool scene_ = false;
};

}  // namespace Engine
