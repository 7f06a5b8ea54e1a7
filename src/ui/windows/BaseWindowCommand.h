#pragma once
#include "ui/windows/WindowsController.h"

namespace UI::Windows {

/// The base of the window commands: each holds the scene's window manager and nothing else, so
/// callers make one per use (through its provider) and drop it.
class BaseWindowCommand {
 public:
  explicit BaseWindowCommand(UI::Windows::WindowsController& windowsController) : WindowsController(windowsController) {}

  UI::Windows::WindowsController& WindowsController;
};

}  // namespace UI::Windows
