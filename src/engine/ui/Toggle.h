#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace Engine::Ui {

class ToggleGroup;

/// An on/off control: a click flips it. Its graphic (the check mark) is enabled while it is on.
/// In a group whose allowSwitchOff is false, switching one toggle on switches the others off,
/// and the toggle that is on stays on when clicked.
class Toggle final : public Selectable, public IPointerClickHandler {
 public:
  bool isOn() const { return isOn_; }
  /// Sets the state (the group may keep it on); raises onValueChanged when it changed.
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  ToggleGroup* group() const { return group_.Get(); }
  /// Moves the toggle into `group` (null: none). Joining while on switches the group's others off.
  void SetGroup(ToggleGroup* group);
  Graphic* graphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* graphic);

  /// Raised with the new state whenever it changes.
  Event<bool> onValueChanged;

  void OnPointerClick(PointerEventData& eventData) override;

  static void Describe(Fields<Toggle>& f);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  void UpdateGraphic();

  bool isOn_ = false;
  Handle<ToggleGroup> group_;
  Handle<Graphic> graphic_;
};

}  // namespace Engine::Ui
