/*
 * Fits a canvas to the screen and keeps its UI system registration in step with enabling. Refresh
 * does the fitting: it derives the scale, then writes the rectangle and Transform directly, and
 * remembers what it fitted so that later calls return early. Only a root canvas drives its
 * Transform; a nested one just clears its rectangle's driving handle.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/data/Fields.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Engine::Ui {

void Canvas::Describe(Fields<Canvas>& f) {
  f.Field("sortingOrder", &Canvas::sortingOrder_)
      .Field("referenceResolution", &Canvas::referenceResolution_)
      .Field("matchWidthOrHeight", &Canvas::match_);
}

// Blending exponents makes the result a weighted geometric mean: a screen twice the reference
// width at equal height, with match 0.5, gives 2^0.5 ≈ 1.41, not 1.5. Empty sizes give 1, which
// keeps the logarithms finite.
float Canvas::ScaleFor(Vector2 screen, Vector2 reference, float match) {
  if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
  float logW = std::log2(screen.x / reference.x);
  float logH = std::log2(screen.y / reference.y);
  return std::exp2(logW + (logH - logW) * Mathf::Clamp01(match));
}

float Canvas::scaleFactor() const {
  return ScaleFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}, referenceResolution_,
                  match_);
}

void Canvas::SetReferenceResolution(Vector2 r) { referenceResolution_ = r; }
void Canvas::SetMatchWidthOrHeight(float match) { match_ = Mathf::Clamp01(match); }

bool Canvas::isRootCanvas() const {
  Transform* parent = transform().parent();
  return !parent || !parent->gameObject().GetComponentInParent<Canvas>();
}

RectTransform& Canvas::rectTransform() {
  if (!rect_) {
    RectTransform* found = GetComponent<RectTransform>();
    rect_ = found ? found : &gameObject().AddComponent<RectTransform>();
  }
  return *rect_;
}

void Canvas::Refresh() {
  if (refreshing_) return;  // the rectangle asks back while it is being set
  if (rect_ && fittedVersion_ == transform().version() && fittedWidth_ == Screen::width() &&
      fittedHeight_ == Screen::height() && fittedReference_ == referenceResolution_ && fittedMatch_ == match_ &&
      fittedPivot_ == rect_->pivot_)
    return;
  const float scale = scaleFactor();
  refreshing_ = true;
  RectTransform& r = rectTransform();
  bool root = isRootCanvas();
  r.drivingCanvas_ = root ? Handle<Canvas>(this) : Handle<Canvas>();
  if (root) {
    Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    r.anchorMin_ = r.anchorMax_ = Vector2::zero;
    r.sizeDelta_ = screen / scale;
    Transform& t = transform();
    Vector3 position{screen.x * r.pivot_.x, screen.y * r.pivot_.y, 0.0f};
    // Dividing by the parent's scale cancels it: scale 2 under a parent scaled by 4 needs a local
    // 0.5.
    Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : Vector3::one;
    Vector3 localScale{scale / parentScale.x, scale / parentScale.y, 1.0f / parentScale.z};
    if (t.localScale() != localScale) t.SetLocalScale(localScale);
    if (t.rotation() != Quaternion::identity) t.SetRotation(Quaternion::identity);
    if (t.position() != position) t.SetPosition(position);
  }
  fittedWidth_ = Screen::width();
  fittedHeight_ = Screen::height();
  fittedReference_ = referenceResolution_;
  fittedMatch_ = match_;
  fittedPivot_ = r.pivot_;
  // Read after the writes above, so that this fit's own changes don't count as a reason to fit
  // again.
  fittedVersion_ = transform().version();
  refreshing_ = false;
}

void Canvas::Awake() { rectTransform(); }

void Canvas::OnEnable() {
  UiSystem& ui = Runtime::Current().Module<UiSystem>();
  enableSequence_ = ui.NextEnableSequence();
  ui.AddCanvas(*this);
  Refresh();
}

void Canvas::OnDisable() {
  if (UiSystem* ui = Runtime::Current().FindModule<UiSystem>()) ui->RemoveCanvas(*this);
}

void Canvas::OnDestroy() {
  if (UiSystem* ui = Runtime::Current().FindModule<UiSystem>()) ui->RemoveCanvas(*this);
  // The rectangle is a separate component and may live on, so it must stop naming this canvas as
  // its driver.
  if (rect_) rect_->drivingCanvas_ = Handle<Canvas>();
}

}  // namespace Engine::Ui
