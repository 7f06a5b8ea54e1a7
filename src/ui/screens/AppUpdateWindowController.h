#pragma once
#include "app/support/AppVersionComparerSettings.h"
#include "engine/di/Deps.h"
#include "ui/screens/AppUpdateWindowView.h"
#include "ui/windows/BaseWindowController.h"

namespace UI::Windows {

/// The window of a required update, opened modally over the main screen at start: its button
/// sends the player to the store page, and nothing closes it.
class AppUpdateWindowController final : public BaseWindowController<AppUpdateWindowView> {
 public:
  using Inject = Engine::Di::Deps<Support::AppVersionComparerSettings&>;
  explicit AppUpdateWindowController(Support::AppVersionComparerSettings& versionComparerSettings);

  /// Opens the store page through the engine's address opener; the window stays open.
  void OnUpdateApplication();

 protected:
  void DoInitialize() override;
  void DoDispose() override;

 private:
  Support::AppVersionComparerSettings& versionComparerSettings;
};

}  // namespace UI::Windows
