/*
 * Ties the names "LoadingBarWidget" and "UiSceneController" to their component types in the
 * registry it is given.
 */
#include "app/scenes/SceneComponents.h"

#include "app/scenes/LoadingBarWidget.h"
#include "app/scenes/UiSceneController.h"
#include "engine/data/ComponentRegistry.h"

namespace Core::Scenes {

void RegisterSceneComponents(Engine::ComponentRegistry& registry) {
  registry.Register<LoadingBarWidget>("LoadingBarWidget");
  registry.Register<UiSceneController>("UiSceneController");
}

}  // namespace Core::Scenes
