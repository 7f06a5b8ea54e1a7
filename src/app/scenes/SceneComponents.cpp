#include "app/scenes/SceneComponents.h"

#include "app/scenes/LoadingBarWidget.h"
#include "engine/data/ComponentRegistry.h"

namespace Core::Scenes {

void RegisterSceneComponents(Engine::ComponentRegistry& registry) {
  registry.Register<LoadingBarWidget>("LoadingBarWidget");
}

}  // namespace Core::Scenes
