/*
 * Backs the factory interface with the engine: copies are instantiated with the held container,
 * and a copy reported through MissingComponent is destroyed.
 */
#include "shared/common/PrefabObjectFactory.h"

#include "engine/data/Instantiate.h"
#include "engine/scene/SceneManager.h"

namespace Common {

Engine::GameObject& PrefabObjectFactory::CreateObject(const Engine::TemplateDef& prefab) {
  return Engine::Instantiate(prefab, nullptr, &container);
}

void PrefabObjectFactory::MissingComponent(Engine::GameObject& copy) { Engine::Destroy(&copy); }

}  // namespace Common
