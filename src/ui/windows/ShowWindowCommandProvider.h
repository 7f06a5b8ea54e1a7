/*
 * Passes each request for a normal open command on to the injected factory.
 */
#pragma once
#include <memory>

#include "engine/di/Deps.h"
#include "ui/windows/ShowWindowCommandFactory.h"

namespace UI::Windows {

/// Hands out a new ShowWindowCommand per use: `provider.Create()->Execute...`.
class ShowWindowCommandProvider final {
 public:
  using Inject = Engine::Di::Deps<ShowWindowCommandFactory&>;
  explicit ShowWindowCommandProvider(ShowWindowCommandFactory& factory) : _showWindowCommandFactory(factory) {}

  // The window is not named here but at `Execute<T>()`, on the command the caller now owns.
  std::unique_ptr<ShowWindowCommand> Create() { return _showWindowCommandFactory.Create(); }

 private:
  ShowWindowCommandFactory& _showWindowCommandFactory;
};

}  // namespace UI::Windows
