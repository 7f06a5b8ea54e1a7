/*
 * Keeps a tree of placements in which each node stores local values and derives its world values
 * through its parents. Setters write the local values and mark the whole subtree stale; the matrix
 * is rebuilt only when it is next read. World setters convert into the parent's space and then go
 * through the local setters. A node sits in at most one list, its parent's children or its scene's
 * roots, and reparenting moves it between them.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/Error.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Engine {

Transform::~Transform() {
  if (observer_) observer_->OnTransformDestroyed(*this);
}

// Does not stop at a node that is already stale, since version_ must grow in the whole subtree on
// every change. Once the walk is done no clean node sits below a stale one, so localToWorldMatrix
// can trust worldDirty_ without asking the parents.
void Transform::MarkDirty() {
  worldDirty_ = true;
  ++version_;
  if (observer_ && !notified_) {
    // Set before the call, so a change made inside the callback is not announced again until
    // Rearm.
    notified_ = true;
    observer_->OnTransformChanged(*this);
  }
  for (Transform* c : children_) c->MarkDirty();
}

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  MarkDirty();
}

void Transform::SetLocalRotation(Quaternion r) {
  localRotation_ = r.normalized();
  MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  MarkDirty();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
  if (worldDirty_) {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    worldDirty_ = false;
  }
  return world_;
}

Vector3 Transform::position() const { return localToWorldMatrix().GetPosition(); }

Quaternion Transform::rotation() const {
  return parent_ ? (parent_->rotation() * localRotation_).normalized() : localRotation_;
}

Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPosition(Vector3 p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

// Undoes the parent's turn first: under a parent turned 90 degrees about Y, a world turn of 120
// about Y is stored as a local 30.
void Transform::SetRotation(Quaternion r) {
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * r : r);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion r) {
  SetRotation(r);
  SetPosition(p);
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
  Vector3 dir = worldTarget - position();
  // A target at the transform's own position gives no direction, so the rotation is left alone.
  if (dir.sqrMagnitude() > 0.0f) SetRotation(Quaternion::LookRotation(dir, worldUp));
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::GetChild(int index) const {
  STICKSTRIDE_ASSERT(index >= 0 && index < childCount(),
                     "Transform child out of bounds: ask for an index from 0 to below childCount()");
  return children_[static_cast<std::size_t>(index)];
}

// A transform counts as its own child here, so SetParent also refuses to put one under itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

// Leaves the transform in neither list and marks nothing stale; SetParent attaches it again and
// then calls MarkDirty.
void Transform::DetachFromParent() {
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
  } else if (gameObject().scene()) {
    gameObject().scene()->RemoveRoot(this);
  }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(*this)) throw Error("Cannot parent a transform under its own child");
  // Read before detaching, because these values depend on the old parent chain.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();

  DetachFromParent();
  parent_ = newParent;
  if (newParent) {
    newParent->children_.push_back(this);
    Scene* target = newParent->gameObject().scene();
    if (target != gameObject().scene()) gameObject().MoveToScene(target);
  } else if (Scene* s = gameObject().scene()) {
    s->AddRoot(this);
  }

  if (worldPositionStays) {
    Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one;
    // A parent scale of zero on an axis gives a local scale of 0 there instead of a division by
    // zero. Otherwise a world scale of 6 under a parent scale of 2 becomes 3.
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
    localRotation_ = newParent ? (Quaternion::Inverse(newParent->rotation()) * worldRot).normalized() : worldRot;
    localPosition_ = newParent ? newParent->InverseTransformPoint(worldPos) : worldPos;
  }
  MarkDirty();
  gameObject().RefreshActiveInHierarchy();
}

int Transform::GetSiblingIndex() const {
  const std::vector<Transform*>* list = parent_ ? &parent_->children_ : nullptr;
  if (!list) {
    Scene* s = gameObject().scene();
    if (!s) return 0;
    list = &s->roots();
  }
  auto it = std::find(list->begin(), list->end(), this);
  return it == list->end() ? 0 : static_cast<int>(it - list->begin());
}

void Transform::SetSiblingIndex(int index) {
  std::vector<Transform*>* list = parent_ ? &parent_->children_ : nullptr;
  if (!list) {
    Scene* s = gameObject().scene();
    if (!s) return;
    list = &s->MutableRoots();
  }
  list->erase(std::remove(list->begin(), list->end(), this), list->end());
  // Clamped after the erase, so the size no longer counts this transform: among four siblings,
  // index 9 becomes 3, the last place.
  index = std::clamp(index, 0, static_cast<int>(list->size()));
  list->insert(list->begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// An empty path returns this transform. Among children of the same name the first in sibling order
// is taken, with no return to try the others if the rest of the path fails below it.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : current->children_)
      if (c->gameObject().name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

}  // namespace Engine
