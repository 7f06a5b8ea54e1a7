/*
 * Holds an on/off state that a click flips and an active group may overrule. Clicks and both
 * setters end in Set, which stores the value, consults the group, updates the graphic and raises
 * the event last. A toggle is in its group's list only while enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/data/Fields.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine::Ui {

void Toggle::Describe(Fields<Toggle>& f) {
  DescribeSelectable(f);
  f.Field("isOn", &Toggle::isOn_).Field("group", &Toggle::group_).Field("graphic", &Toggle::graphic_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.Get()) {
    g->Add(*this);
    if (isOn_ && g->isActiveAndEnabled()) g->NotifyToggleOn(*this);
  }
  UpdateGraphic();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  // group_ itself is kept, so enabling the toggle again rejoins the same group, at the end of its
  // list.
  if (ToggleGroup* g = group_.Get()) g->Remove(*this);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->Remove(*this);
  group_ = group;
  if (group && isActiveAndEnabled()) {
    group->Add(*this);
    if (isOn_ && group->isActiveAndEnabled()) group->NotifyToggleOn(*this);
  }
}

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic;
  UpdateGraphic();
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::Set(bool value, bool notify) {
  const bool before = isOn_;
  // Stored before the group is asked, so that AnyTogglesOn sees the new state. When the only
  // toggle on is clicked, true becomes false, none is on, the group branch restores true, and no
  // event follows because before equals isOn_.
  isOn_ = value;
  ToggleGroup* g = group_.Get();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    // The last toggle on in a group that may not be empty stays on.
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
      isOn_ = true;
      g->NotifyToggleOn(*this, notify);
    }
  }
  UpdateGraphic();
  if (notify && isOn_ != before) onValueChanged.Invoke(isOn_);
}

void Toggle::UpdateGraphic() {
  if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

}  // namespace Engine::Ui
