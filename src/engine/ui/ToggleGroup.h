#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
template <typename Self>
class Fields;
}

namespace Engine::Ui {

class Toggle;

/// Keeps at most one of its toggles on. Toggles belong to it through their group (a designer
/// field or Toggle::SetGroup / RegisterToggle); only enabled, active toggles take part. Unless
/// allowSwitchOff, one toggle is always on once the group has started.
class ToggleGroup final : public Component {
 public:
  bool allowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

  /// Makes `toggle` a member (the same as toggle.SetGroup(this)).
  void RegisterToggle(Toggle& toggle);
  /// Takes `toggle` out of the group when it is a member.
  void UnregisterToggle(Toggle& toggle);
  /// Switches every member but `toggle` off.
  void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
  /// Switches every member off, allowSwitchOff or not.
  void SetAllTogglesOff(bool sendCallback = true);
  bool AnyTogglesOn() const;
  /// The members that are on.
  std::vector<Toggle*> ActiveToggles() const;
  /// The enabled, active members, in the order they joined.
  const std::vector<Toggle*>& toggles() const { return toggles_; }

  static void Describe(Fields<ToggleGroup>& f);

 protected:
  /// Puts the group in a valid state: with allowSwitchOff false, exactly one member on.
  void Start() override;
  void OnDestroy() override;

 private:
  friend class Toggle;
  void Add(Toggle& toggle);
  void Remove(Toggle& toggle);

  bool allowSwitchOff_ = false;
  std::vector<Toggle*> toggles_;
};

}  // namespace Engine::Ui
