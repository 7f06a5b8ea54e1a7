/*
 * Passes each request for a normal close command on to the injected factory.
 */
#pragma once
#include <memory>

#include "engine/di/Deps.h"
#include "ui/windows/HideWindowCommandFactory.h"

namespace UI::Windows {

/// Hands out a new HideWindowCommand per use: `provider.Create()->Execute...`.
class HideWindowCommandProvider final {
 public:
  using Inject = Engine::Di::Deps<HideWindowCommandFactory&>;
  explicit HideWindowCommandProvider(HideWindowCommandFactory& factory) : _hideWindowCommandFactory(factory) {}

  // Nothing is cached: two calls give two separate commands, each owned by its caller.
  std::unique_ptr<HideWindowCommand> Create() { return _hideWindowCommandFactory.Create(); }

 private:
  HideWindowCommandFactory& _hideWindowCommandFactory;
};

}  // namespace UI::Windows
