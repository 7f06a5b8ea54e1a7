/*
 * Maps points between the world, the camera's view and the screen, building the matrices anew from
 * the transform, the fields and the screen size on each call, so no cached state can go stale.
 * Enabling a camera adds it to the render system's list and disabling takes it out; the search for
 * the main camera walks that list.
 */
#include "engine/render/Camera.h"

#include "engine/input/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace Engine {

float Camera::aspect() const {
  // Zero or less means not set, which is how ResetAspect returns to the screen's ratio.
  if (aspect_ > 0.0f) return aspect_;
  return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

Matrix4x4 Camera::projectionMatrix() const {
  return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  // The camera's pose takes view space to world space, hence the inverse; the unit scale keeps z
  // in world units.
  return Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one).inverse();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
  Vector4 clip = projectionMatrix() * Vector4(view.x, view.y, view.z, 1.0f);
  // w is the view depth; behind the camera the point mirrors, as a projection does.
  float w = clip.w != 0.0f ? clip.w : 1e-6f;
  // Moves -1..1 to 0..1, so the centre, 0, becomes 0.5. The z is the view distance, not the
  // projected depth, as ScreenToWorldPoint expects.
  return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  // Undo the projection at view depth z: x_ndc = (f / aspect) * x / z, y_ndc = f * y / z.
  float ndcX = screen.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f;
  float ndcY = screen.y / static_cast<float>(pixelHeight()) * 2.0f - 1.0f;
  // With a 60 degree field, f is about 1.732; on a 1920 x 1080 screen, pixel (1920, 540) at z 10
  // gives view x of about 10.26 and y 0.
  float f = 1.0f / std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
  Vector3 view(ndcX * screen.z * aspect() / f, ndcY * screen.z / f, screen.z);
  const Transform& t = transform();
  return t.position() + t.rotation() * view;
}

Camera* Camera::main() {
  if (!Runtime::HasCurrent()) return nullptr;
  RenderSystem* system = Runtime::Current().FindModule<RenderSystem>();
  if (!system) return nullptr;
  Camera* first = nullptr;
  for (Camera* c : system->cameras()) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

void Camera::OnEnable() { Runtime::Current().Module<RenderSystem>().Add(*this); }

void Camera::OnDisable() {
  if (RenderSystem* system = Runtime::Current().FindModule<RenderSystem>()) system->Remove(*this);
}

}  // namespace Engine
