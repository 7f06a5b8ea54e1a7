/*
 * Ties the names used in designer data to the component classes they create, so a renamed string
 * no longer matches existing data.
 */
#include "shared/common/CommonComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "shared/common/CameraLinker.h"
#include "shared/common/URLButton.h"

namespace Common {

void RegisterCommonComponents(Engine::ComponentRegistry& registry) {
  registry.Register<URLButton>("URLButton");
  registry.Register<CameraLinker>("CameraLinker");
}

}  // namespace Common
