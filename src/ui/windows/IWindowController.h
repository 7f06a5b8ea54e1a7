#pragma once

namespace UI::Windows {

/// One window as the window manager sees it: shown when it is opened or comes back on top,
/// hidden when it is closed or covered by a normal open. Frame thread only.
class IWindowController {
 public:
  virtual ~IWindowController() = default;
  virtual void ShowWindow() = 0;
  virtual void HideWindow() = 0;
};

}  // namespace UI::Windows
