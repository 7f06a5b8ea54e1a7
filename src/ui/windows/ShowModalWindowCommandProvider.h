/*
 * Passes each request for a modal open command on to the injected factory.
 */
#pragma once
#include <memory>

#include "engine/di/Deps.h"
#include "ui/windows/ShowModalWindowCommandFactory.h"

namespace UI::Windows {

/// Hands out a new ShowModalWindowCommand per use: `provider.Create()->Execute...`.
class ShowModalWindowCommandProvider final {
 public:
  using Inject = Engine::Di::Deps<ShowModalWindowCommandFactory&>;
  explicit ShowModalWindowCommandProvider(ShowModalWindowCommandFactory& factory) : showModalWindowCommandFactory(factory) {}

  // One type of command serves every window, since the controller type is chosen later, at
  // `Execute<T>()`.
  std::unique_ptr<ShowModalWindowCommand> Create() { return showModalWindowCommandFactory.Create(); }

 private:
  ShowModalWindowCommandFactory& showModalWindowCommandFactory;
};

}  // namespace UI::Windows
