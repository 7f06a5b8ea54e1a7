/*
 * Keeps a list of toggles and switches the others off when one comes on. Toggles enter and leave
 * the list themselves as they are enabled, disabled or moved between groups. The group changes
 * their state through Toggle::Set, which in turn calls NotifyToggleOn for a toggle that is on.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/data/Fields.h"
#include "engine/ui/Toggle.h"

namespace Engine::Ui {

void ToggleGroup::Describe(Fields<ToggleGroup>& f) { f.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff_); }

void ToggleGroup::Add(Toggle& toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::Remove(Toggle& toggle) { std::erase(toggles_, &toggle); }

void ToggleGroup::RegisterToggle(Toggle& toggle) { toggle.SetGroup(this); }

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  // Goes by the toggle's own handle, not the list, so a disabled toggle is detached too.
  if (toggle.group() == this) toggle.SetGroup(nullptr);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
  // A copy: switching a toggle off may run code that changes the group.
  std::vector<Toggle*> members = toggles_;
  for (Toggle* t : members)
    if (t != &toggle && t->isOn()) t->Set(false, sendCallback);
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool allow = allowSwitchOff_;
  // Otherwise Set would find no toggle on once the last one went off, and would switch it back on.
  allowSwitchOff_ = true;
  std::vector<Toggle*> members = toggles_;
  for (Toggle* t : members) t->Set(false, sendCallback);
  allowSwitchOff_ = allow;
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (Toggle* t : toggles_)
    if (t->isOn()) on.push_back(t);
  return on;
}

void ToggleGroup::Start() {
  if (allowSwitchOff_ || toggles_.empty()) return;
  std::vector<Toggle*> on = ActiveToggles();
  if (on.empty()) {
    toggles_.front()->SetIsOn(true);
  } else if (on.size() > 1) {
    // The earliest to join wins: of three toggles with the last two on, the second stays on and
    // the third goes off.
    NotifyToggleOn(*on.front());
  }
}

void ToggleGroup::OnDestroy() {
  std::vector<Toggle*> members = toggles_;
  for (Toggle* t : members) t->group_.Reset();
  toggles_.clear();
}

}  // namespace Engine::Ui
