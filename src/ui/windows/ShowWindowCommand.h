#pragma once
#include "engine/di/Deps.h"
#include "ui/windows/BaseWindowCommand.h"

namespace UI::Windows {

/// Normal open of the window whose controller is T.
class ShowWindowCommand final : public BaseWindowCommand {
 public:
  using Inject = Engine::Di::Deps<UI::Windows::WindowsController&>;
  explicit ShowWindowCommand(UI::Windows::WindowsController& windowsController) : BaseWindowCommand(windowsController) {}

  template <typename T>
  void Execute() {
    WindowsController.ShowWindow<T>();
  }
};

}  // namespace UI::Windows
