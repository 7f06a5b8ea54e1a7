#pragma once
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine::Ui {

/// A value between minValue and maxValue, shown by a fill rectangle stretched from the start
/// to the value (or by the fill amount of a Filled image on it) and a handle placed at the value.
/// Pressing the track puts the value under the pointer; dragging moves it (no drag threshold);
/// a press on the handle keeps the point grabbed under the pointer.
class Slider final : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
 public:
  enum class Direction : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  void SetRange(float minValue, float maxValue);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool value);
  Direction direction() const { return direction_; }
  void SetDirection(Direction d);

  float value() const { return value_; }
  /// Clamps to the range (rounds with wholeNumbers); raises onValueChanged when it changed.
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  /// The value as a fraction of the range, 0..1.
  float normalizedValue() const;
  void SetNormalizedValue(float n);

  RectTransform* fillRect() const { return fillRect_.Get(); }
  void SetFillRect(RectTransform* r);
  RectTransform* handleRect() const { return handleRect_.Get(); }
  void SetHandleRect(RectTransform* r);

  /// Raised with the new value whenever it changes.
  Event<float> onValueChanged;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;

  static void Describe(Fields<Slider>& f);

 protected:
  void OnEnable() override;

 private:
  void Set(float v, bool notify);
  float Clamped(float v) const;
  void UpdateVisuals();
  void UpdateDrag(Vector2 screenPoint);
  RectTransform& ClickRect();
  bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
  int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }

  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  float value_ = 0.0f;
  bool wholeNumbers_ = false;
  Direction direction_ = Direction::LeftToRight;
  Handle<RectTransform> fillRect_;
  Handle<RectTransform> handleRect_;
  Vector2 offset_;  // where the handle was grabbed, from its pivot
};

}  // namespace Engine::Ui
