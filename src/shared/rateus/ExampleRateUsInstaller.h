#pragma once
#include "engine/di/Installer.h"

namespace QuorlinCommon::RateUs {

/// How a game hooks the prompt up, shown on the example scene: the engagement value is the
/// saved Level of the user record (ExampleRateConditionalProvider), and the scene's
/// ExampleRateUsView raises it and asks for the prompt. Runs beside RateSettingsInstaller and
/// RateUsInstaller; the user profile's records must be registered in an outer context.
class ExampleRateUsInstaller final : public Engine::Di::Installer {
 public:
  void InstallBindings(Engine::Di::Container& c) override;
};

}  // namespace QuorlinCommon::RateUs
