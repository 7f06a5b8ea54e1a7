#pragma once
#include "engine/di/Installer.h"

namespace QuorlinCommon::RateUs {

/// The rate-us prompt of a scene: the model, the service, the popup's view (found in the scene,
/// inactive objects included), model and controller, and the popup as the IRateUs. Then
/// registers a new RateUsData with the save container of an outer context, which loads it. The
/// game binds the IRateConditionalProvider, and a RateSettingsInstaller the RateUsConfig.
class RateUsInstaller final : public Engine::Di::Installer {
 public:
  void InstallBindings(Engine::Di::Container& c) override;
};

}  // namespace QuorlinCommon::RateUs
