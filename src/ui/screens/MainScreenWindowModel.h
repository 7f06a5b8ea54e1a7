#pragma once

namespace UI::Windows {

/// The main screen's state: whether the settings panel is open. It outlives the screen's
/// closing and reopening. One per UI scene.
class MainScreenWindowModel {
 public:
  bool IsSettingsPanelOpen = false;
};

}  // namespace UI::Windows
