#pragma once
#include "engine/core/Vector3.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Engine {
class Camera;
}

namespace Common {

/// Makes the game camera reachable by code (coins project their place onto the screen with it).
/// Bound as an instance by the game scene's composition.
class CameraLinker final : public Engine::Component {
 public:
  /// The screen point, in pixels from the lower-left corner, of world point `world` as the
  /// linked camera sees it (z: distance in front of the camera). An Engine::Error when no
  /// camera is linked.
  Engine::Vector3 WorldToScreenPoint(Engine::Vector3 world) const;

  /// Designer field: "Camera".
  static void Describe(Engine::Fields<CameraLinker>& f);

  // Designer field.
  Engine::Handle<Engine::Camera> Camera;  // the game camera
};

}  // namespace Common
