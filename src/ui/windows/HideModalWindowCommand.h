#pragma once
#include "engine/di/Deps.h"
#include "ui/windows/BaseWindowCommand.h"

namespace UI::Windows {

/// Modal close: pops and hides the top window only.
class HideModalWindowCommand final : public BaseWindowCommand {
 public:
  using Inject = Engine::Di::Deps<UI::Windows::WindowsController&>;
  explicit HideModalWindowCommand(UI::Windows::WindowsController& windowsController) : BaseWindowCommand(windowsController) {}

  void Execute() { WindowsController.HideModalWindow(); }
};

}  // namespace UI::Windows
