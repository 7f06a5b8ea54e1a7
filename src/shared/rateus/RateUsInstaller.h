#pragma once
#include "engine/data/Fields.h"
#include "engine/data/TemplateSlot.h"
#include "engine/di/Installer.h"

namespace QuorlinCommon::RateUs {

/// The rate-us prompt of a scene: the model, the service, the popup's view (built from its slot
/// when it is first shown, when a slot is given; otherwise found in the scene, inactive objects
/// included), model and controller, and the popup as the IRateUs. Then registers a new
/// RateUsData with the save container of an outer context, which loads it. The game binds the
/// IRateConditionalProvider, and a RateSettingsInstaller the RateUsConfig.
class RateUsInstaller final : public Engine::Di::Installer {
 public:
  /// Designer field "popupView": the popup's slot, or null.
  Engine::TemplateSlot* popupView = nullptr;

  void InstallBindings(Engine::Di::Container& c) override;

  static void Describe(Engine::Fields<RateUsInstaller>& f) { f.Field("popupView", &RateUsInstaller::popupView); }
};

}  // namespace QuorlinCommon::RateUs
