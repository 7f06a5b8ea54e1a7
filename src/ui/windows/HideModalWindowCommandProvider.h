/*
 * Passes each request for a modal close command on to the injected factory.
 */
#pragma once
#include <memory>

#include "engine/di/Deps.h"
#include "ui/windows/HideModalWindowCommandFactory.h"

namespace UI::Windows {

/// Hands out a new HideModalWindowCommand per use: `provider.Create()->Execute...`.
class HideModalWindowCommandProvider final {
 public:
  using Inject = Engine::Di::Deps<HideModalWindowCommandFactory&>;
  explicit HideModalWindowCommandProvider(HideModalWindowCommandFactory& factory) : hideModalWindowCommandFactory(factory) {}

  // The caller owns the command; in a chained `Create()->Execute()` it lives until the whole
  // expression ends.
  std::unique_ptr<HideModalWindowCommand> Create() { return hideModalWindowCommandFactory.Create(); }

 private:
  // Not owned: the factory must outlive this provider.
  HideModalWindowCommandFactory& hideModalWindowCommandFactory;
};

}  // namespace UI::Windows
