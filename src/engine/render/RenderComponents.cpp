/*
 * Ties each of the renderer's component types to the name that templates and scenes use for it.
 */
#include "engine/render/RenderComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/ResourceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"

namespace Engine {

// Data refers to components by these strings, so changing one breaks the templates that use it.
void RegisterRenderComponents(ComponentRegistry& registry) {
  registry.Register<MeshFilter>("MeshFilter");
  registry.Register<MeshRenderer>("MeshRenderer");
  registry.Register<Camera>("Camera");
  registry.Register<Light>("Light");
  registry.Register<TextMesh>("TextMesh");
}

}  // namespace Engine
