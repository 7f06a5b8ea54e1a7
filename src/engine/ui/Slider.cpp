/*
 * Turns pointer positions into a value in a range and shows that value through the anchors of a
 * fill and a handle. Pointer input goes through UpdateDrag to a fraction, then SetNormalizedValue
 * and Set, which clamps, redraws and notifies. UpdateVisuals goes the other way, from value to
 * anchors. Both flip the fraction for reversed directions, so they must change together.
 */
#include "engine/ui/Slider.h"

#include <array>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/data/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace Engine::Ui {

constexpr auto EnumNames(Slider::Direction) {
  return std::to_array<EnumName<Slider::Direction>>({{Slider::Direction::LeftToRight, "LeftToRight"},
                                                     {Slider::Direction::RightToLeft, "RightToLeft"},
                                                     {Slider::Direction::BottomToTop, "BottomToTop"},
                                                     {Slider::Direction::TopToBottom, "TopToBottom"}});
}

void Slider::Describe(Fields<Slider>& f) {
  DescribeSelectable(f);
  f.Field("minValue", &Slider::minValue_)
      .Field("maxValue", &Slider::maxValue_)
      .Field("value", &Slider::value_)
      .Field("wholeNumbers", &Slider::wholeNumbers_)
      .Field("direction", &Slider::direction_)
      .Field("fillRect", &Slider::fillRect_)
      .Field("handleRect", &Slider::handleRect_);
}

namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

// The bounds are sorted first, so a range of 10 to 0 still clamps between 0 and 10.
float Slider::Clamped(float v) const {
  float lo = std::fmin(minValue_, maxValue_), hi = std::fmax(minValue_, maxValue_);
  v = std::fmin(std::fmax(v, lo), hi);
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
  v = Clamped(v);
  // An unchanged value still redraws, since SetRange may have moved its place in the range.
  if (v == value_) {
    UpdateVisuals();
    return;
  }
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetRange(float minValue, float maxValue) {
  minValue_ = minValue;
  maxValue_ = maxValue;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
  wholeNumbers_ = value;
  Set(value_, true);
}

void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

// Works for descending ranges too: from 10 to 0, the value 2 gives -8 / -10 = 0.8. An empty range
// gives 0 instead of dividing by zero.
float Slider::normalizedValue() const {
  if (maxValue_ == minValue_) return 0.0f;
  return Mathf::Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float n) { SetValue(minValue_ + (maxValue_ - minValue_) * Mathf::Clamp01(n)); }

void Slider::SetFillRect(RectTransform* r) {
  fillRect_ = r;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
  handleRect_ = r;
  UpdateVisuals();
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Brings a stored value into range without raising onValueChanged.
  value_ = Clamped(value_);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  // Measured from the left or bottom edge: a RightToLeft slider at 0.25 gets n = 0.75, and its
  // fill spans 0.75 to 1.
  const float n = reversed() ? 1.0f - normalizedValue() : normalizedValue();
  if (RectTransform* fill = fillRect_.Get()) {
    Vector2 lo = Vector2::zero, hi = Vector2::one;
    Image* image = fill->GetComponent<Image>();
    if (image && image->type() == Image::Type::Filled) {
      // The image does the cutting here, so it takes the unflipped fraction while the anchors stay
      // at full span.
      image->SetFillAmount(normalizedValue());
    } else if (reversed()) {
      At(lo, axis()) = n;
    } else {
      At(hi, axis()) = n;
    }
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handleRect_.Get()) {
    Vector2 lo = Vector2::zero, hi = Vector2::one;
    At(lo, axis()) = At(hi, axis()) = n;
    handle->SetAnchors(lo, hi);
  }
}

// The rectangle the value is measured along: the handle's or the fill's parent, else the slider.
RectTransform& Slider::ClickRect() {
  for (RectTransform* r : {handleRect_.Get(), fillRect_.Get()})
    if (r)
      if (RectTransform* parent = r->parentRect()) return *parent;
  // Dereferenced without a check, which is why UpdateDrag first makes sure the slider has a
  // RectTransform.
  return *GetComponent<RectTransform>();
}

void Slider::UpdateDrag(Vector2 screenPoint) {
  if (!GetComponent<RectTransform>()) return;
  RectTransform& area = ClickRect();
  Rect r = area.rect();
  float length = At(r.size(), axis());
  if (length <= 0.0f) return;
  // Gives the distance from the area's lower-left corner, less the grab offset. At 50 along a
  // length of 200, n is 0.25.
  Vector2 local = area.ScreenToLocalPoint(screenPoint) - r.min() - offset_;
  float n = Mathf::Clamp01(At(local, axis()) / length);
  SetNormalizedValue(reversed() ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  if (!IsInteractable()) return;
  Selectable::OnPointerDown(eventData);
  offset_ = Vector2::zero;
  RectTransform* handle = handleRect_.Get();
  if (handle && handle->gameObject().activeInHierarchy() && handle->screenRect().Contains(eventData.position)) {
    // A press on the handle only records the grab point, so the value does not jump; later drags
    // subtract it.
    offset_ = handle->ScreenToLocalPoint(eventData.position);
    return;
  }
  UpdateDrag(eventData.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& eventData) {
  if (!IsInteractable()) return;
  UpdateDrag(eventData.position);
}

}  // namespace Engine::Ui
