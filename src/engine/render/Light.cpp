/*
 * Keeps the light registered with the render system while enabled; disabling also works when that
 * system is absent.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/Runtime.h"

namespace Engine {

void Light::OnEnable() { Runtime::Current().Module<RenderSystem>().Add(*this); }

void Light::OnDisable() {
  if (RenderSystem* system = Runtime::Current().FindModule<RenderSystem>()) system->Remove(*this);
}

}  // namespace Engine
