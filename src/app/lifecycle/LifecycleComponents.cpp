/*
 * Ties each component type to the text name it is looked up by, in the registry the caller passes
 * in; nothing is kept here between calls.
 */
#include "app/lifecycle/LifecycleComponents.h"

#include "app/lifecycle/AppEventsBroadcaster.h"
#include "app/lifecycle/PersistentSceneObject.h"
#include "engine/data/ComponentRegistry.h"

namespace Core::Lifecycle {

void RegisterLifecycleComponents(Engine::ComponentRegistry& registry) {
  registry.Register<AppEventsBroadcaster>("AppEventsBroadcaster");
  registry.Register<PersistentSceneObject>("PersistentSceneObject");
}

}  // namespace Core::Lifecycle
