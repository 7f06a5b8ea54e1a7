/*
 * Binds each visual component class to the text name under which the registry knows it.
 */
#include "visual/VisualComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/ResourceStore.h"
#include "visual/BurstEffect.h"
#include "visual/LightSettings.h"
#include "visual/VertexAnimationShifter.h"
#include "visual/VignetteRenderer.h"

namespace Visual {

void RegisterVisualComponents(Engine::ComponentRegistry& registry) {
  // The string is independent of the C++ name: a class can be renamed freely, but data refers to
  // the string.
  registry.Register<Vignette::VignetteRenderer>("VignetteRenderer");
  registry.Register<LightSettings>("LightSettings");
  registry.Register<VertexAnimation::VertexAnimationShifter>("VertexAnimationShifter");
  registry.Register<BurstEffect>("BurstEffect");
}

}  // namespace Visual
