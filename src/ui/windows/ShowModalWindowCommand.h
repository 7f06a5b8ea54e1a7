#pragma once
#include "engine/di/Deps.h"
#include "ui/windows/BaseWindowCommand.h"

namespace UI::Windows {

/// Modal open of the window whose controller is T.
class ShowModalWindowCommand final : public BaseWindowCommand {
 public:
  using Inject = Engine::Di::Deps<UI::Windows::WindowsController&>;
  explicit ShowModalWindowCommand(UI::Windows::WindowsController& windowsController) : BaseWindowCommand(windowsController) {}

  template <typename T>
  void Execute() {
    WindowsController.ShowModalWindow<T>();
  }
};

}  // namespace UI::Windows
