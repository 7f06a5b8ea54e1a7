/*
 * Forwards a world-to-screen projection to the camera linked in the designer field.
 */
#include "shared/common/CameraLinker.h"

#include "engine/core/Error.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace Common {

void CameraLinker::Describe(Engine::Fields<CameraLinker>& f) { f.Field("Camera", &CameraLinker::Camera); }

Engine::Vector3 CameraLinker::WorldToScreenPoint(Engine::Vector3 world) const {
  // Looked up on each call, so a missing link surfaces at first use, not at load.
  const Engine::Camera* camera = Camera.Get();
  if (!camera)
    throw Engine::Error("The camera linker \"" + gameObject().name() + "\" has no Camera: link the game camera to it");
  return camera->WorldToScreenPoint(world);
}

}  // namespace Common
