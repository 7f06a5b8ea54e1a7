#pragma once
#include <array>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

constexpr auto EnumNames(CameraClearFlags) {
  return std::to_array<EnumName<CameraClearFlags>>({{CameraClearFlags::Skybox, "Skybox"},
                                                    {CameraClearFlags::SolidColor, "SolidColor"},
                                                    {CameraClearFlags::Depth, "Depth"},
                                                    {CameraClearFlags::Nothing, "Nothing"}});
}

/// A perspective camera looking along its object's +z, drawing to the whole screen. Cameras draw
/// in order of depth (lower first). The projection and the screen mapping are plain arithmetic
/// on the screen size (Engine::Screen), so they work headless.
class Camera final : public Component {
 public:
  /// Vertical field of view, degrees.
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  /// Clear colour (also behind a Skybox camera when the scene has no skybox).
  Color backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
  float depth = 0.0f;
  /// Layers drawn: bit n for layer n.
  int cullingMask = -1;

  /// Width / height: the screen's, unless set.
  float aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_ = 0.0f; }
  int pixelWidth() const;
  int pixelHeight() const;

  Matrix4x4 projectionMatrix() const;
  /// World to view space (x right, y up, z forward along the view), scale ignored.
  Matrix4x4 worldToCameraMatrix() const;

  /// Pixels from the lower-left corner of the screen; z is the distance in front of the camera
  /// in world units (negative behind it).
  Vector3 WorldToScreenPoint(Vector3 world) const;
  /// (0, 0) lower left to (1, 1) upper right; z as above.
  Vector3 WorldToViewportPoint(Vector3 world) const;
  /// The world point at screen pixel (x, y) and z world units in front of the camera.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;

  /// The first enabled camera tagged "MainCamera", else the first enabled camera; null when none.
  static Camera* main();

  static void Describe(Fields<Camera>& f) {
    f.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float aspect_ = 0.0f;
};

}  // namespace Engine
