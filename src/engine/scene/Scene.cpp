/*
 * Stores a scene's game objects in a flat list whose order means nothing, and its root transforms
 * in a second list that gives the sibling order for searches. Each object remembers its slot in
 * the flat list, so Release can hand it over without a search. Destruction goes through the scene
 * manager, which sweeps whole trees.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

Scene::Scene(SceneManager& manager, std::string name) : manager_(manager), name_(std::move(name)) {}

Scene::~Scene() { DestroyAllObjects(); }

GameObject& Scene::CreateGameObject(std::string name) {
  std::unique_ptr<GameObject> object(new GameObject(std::move(name), this));
  GameObject& ref = *object;
  ref.sceneSlot_ = objects_.size();
  objects_.push_back(std::move(object));
  roots_.push_back(&ref.transform());
  ++manager_.objectsMade_;
  return ref;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (Transform* t : roots_) out.push_back(&t->gameObject());
  return out;
}

namespace {
GameObject* FindActiveBelow(GameObject& object, std::string_view name) {
  if (!object.activeInHierarchy()) return nullptr;
  if (object.name() == name) return &object;
  for (Transform* child : object.transform().children())
    if (GameObject* found = FindActiveBelow(child->gameObject(), name)) return found;
  return nullptr;
}
}  // namespace

GameObject* Scene::FindActiveObject(std::string_view name) const {
  for (Transform* root : roots_)
    if (GameObject* found = FindActiveBelow(root->gameObject(), name)) return found;
  return nullptr;
}

void Scene::RemoveRoot(Transform* t) { roots_.erase(std::remove(roots_.begin(), roots_.end(), t), roots_.end()); }

void Scene::Adopt(std::unique_ptr<GameObject> object) {
  if (!object->transform().parent()) roots_.push_back(&object->transform());
  object->sceneSlot_ = objects_.size();
  objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
  // A dying object is skipped because the destruction sweep has already cleared the root lists.
  if (!object->dying_ && !object->transform().parent()) RemoveRoot(&object->transform());
  std::size_t slot = object->sceneSlot_;
  if (slot >= objects_.size() || objects_[slot].get() != object) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(objects_[slot]);
  // Fills the gap with the last object instead of shifting: releasing B from A, B, C, D gives A,
  // D, C, and D's slot changes from 3 to 1.
  if (slot + 1 != objects_.size()) {
    objects_[slot] = std::move(objects_.back());
    objects_[slot]->sceneSlot_ = slot;
  }
  objects_.pop_back();
  return owned;
}

void Scene::DestroyAllObjects() {
  // The loop below ends because the sweep removes dying roots from the scenes in the manager's
  // list, so this scene must still be in that list when it has roots left.
  loaded_ = false;
  while (!roots_.empty()) manager_.DestroyTrees(GetRootGameObjects());
  objects_.clear();  // nothing should be left; parented objects went with their roots
  while (!attachments_.empty()) attachments_.pop_back();
}

}  // namespace Engine
