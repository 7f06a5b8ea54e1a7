#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace Engine {

class Transform;

/// Told when a transform it watches may have been placed anew (see Transform::Watch). Called
/// from inside the change: note the transform and return; look at it later.
class TransformObserver {
 public:
  virtual void OnTransformChanged(Transform& transform) = 0;
  virtual void OnTransformDestroyed(Transform& transform) = 0;

 protected:
  ~TransformObserver() = default;
};

/// Placement of a game object in its parent's space, and its place in the hierarchy.
/// Every game object has exactly one, made with it. World values are computed from the chain
/// of parents and cached until something above or here changes.
class Transform final : public Component {
 public:
  Transform() = default;
  ~Transform() override;

  // Local placement, relative to the parent.
  Vector3 localPosition() const { return localPosition_; }
  Quaternion localRotation() const { return localRotation_; }
  Vector3 localScale() const { return localScale_; }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalPosition(Vector3 p);
  void SetLocalRotation(Quaternion r);
  void SetLocalScale(Vector3 s);
  void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

  // World placement.
  Vector3 position() const;
  Quaternion rotation() const;
  /// World scale, ignoring any skew a rotated, non-uniformly scaled parent would add.
  Vector3 lossyScale() const;
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetPosition(Vector3 p);
  void SetRotation(Quaternion r);
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  void SetPositionAndRotation(Vector3 p, Quaternion r);

  Vector3 forward() const { return rotation() * Vector3::forward; }
  Vector3 right() const { return rotation() * Vector3::right; }
  Vector3 up() const { return rotation() * Vector3::up; }

  const Matrix4x4& localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
  Vector3 TransformPoint(Vector3 local) const { return localToWorldMatrix().MultiplyPoint3x4(local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocalMatrix().MultiplyPoint3x4(world); }
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
  Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }

  void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }
  /// Rotates by Euler angles about the object's own axes.
  void Rotate(Vector3 eulerDeg) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDeg)); }
  void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up);

  // Hierarchy.
  Transform* parent() const { return parent_; }
  Transform* root();
  /// Moves under `newParent` (null: the scene's root). With worldPositionStays the world
  /// placement is kept; without it the local values are kept. The object joins the end of its
  /// new parent's children.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  /// Finds a descendant by a path of child names separated by '/' ("Hands/RightPalm").
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;

  /// Grows whenever the world placement of this transform may have changed (its own values or
  /// any parent's). Systems that mirror transforms (physics, rendering) compare it.
  std::uint64_t version() const { return version_; }
  /// One observer (the physics world) may watch a transform: it hears the first change after
  /// each Rearm, so it visits what moved instead of comparing every version. Null stops watching.
  void Watch(TransformObserver* observer) {
    observer_ = observer;
    notified_ = false;
  }
  TransformObserver* observer() const { return observer_; }
  void Rearm() { notified_ = false; }

 private:
  friend class GameObject;
  friend class Scene;
  friend class SceneManager;
  void MarkDirty();
  void DetachFromParent();

  Vector3 localPosition_ = Vector3::zero;
  Quaternion localRotation_ = Quaternion::identity;
  Vector3 localScale_ = Vector3::one;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable Matrix4x4 world_;
  mutable bool worldDirty_ = true;
  std::uint64_t version_ = 1;
  TransformObserver* observer_ = nullptr;
  bool notified_ = false;  // the observer heard of a change it has not looked at yet
};

}  // namespace Engine
