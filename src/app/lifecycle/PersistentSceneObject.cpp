/*
 * Hands the component's own game object to the engine's scene manager when the component awakes.
 */
#include "app/lifecycle/PersistentSceneObject.h"

#include "engine/scene/SceneManager.h"

namespace Core::Lifecycle {

void PersistentSceneObject::Awake() { Engine::DontDestroyOnLoad(gameObject()); }

}  // namespace Core::Lifecycle
