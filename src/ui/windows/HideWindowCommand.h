#pragma once
#include "engine/di/Deps.h"
#include "ui/windows/BaseWindowCommand.h"

namespace UI::Windows {

/// Normal close: pops and hides the top window, then shows the new top.
class HideWindowCommand final : public BaseWindowCommand {
 public:
  using Inject = Engine::Di::Deps<UI::Windows::WindowsController&>;
  explicit HideWindowCommand(UI::Windows::WindowsController& windowsController) : BaseWindowCommand(windowsController) {}

  void Execute() { WindowsController.HideWindow(); }
};

}  // namespace UI::Windows
