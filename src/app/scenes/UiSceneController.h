#pragma once
#include "app/support/AppVersionComparerService.h"
#include "engine/scene/Component.h"
#include "ui/windows/ShowModalWindowCommandProvider.h"
#include "ui/windows/ShowWindowCommandFactory.h"

namespace Core::Scenes {

/// Placed in the UI scene: when it starts (after the scene's injection) it opens the main screen
/// and, when the installed version is too old, the update window over it.
class UiSceneController final : public Engine::Component {
 public:
  /// Injection operation.
  void Construct(UI::Windows::ShowWindowCommandFactory& showWindowCommandFactory,
                 Support::AppVersionComparerService& versionComparerService,
                 UI::Windows::ShowModalWindowCommandProvider& showModalWindowCommandProvider);

 protected:
  void Start() override;

 private:
  UI::Windows::ShowWindowCommandFactory* showWindowCommandFactory = nullptr;
  Support::AppVersionComparerService* versionComparerService = nullptr;
  UI::Windows::ShowModalWindowCommandProvider* showModalWindowCommandProvider = nullptr;
};

}  // namespace Core::Scenes
