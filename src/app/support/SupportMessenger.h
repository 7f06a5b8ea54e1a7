#pragma once
#include <memory>
#include <string>

#include "app/support/SupportSettings.h"
#include "engine/core/Async.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "services/analytics/GeolocationManager.h"

namespace Support {

/// Composes the support e-mail for the main screen's contact-us button: to the support address,
/// the game's name as subject, and a body that describes the device, the version, the player's
/// region and the advertising identifier. The region is looked up once, when the UI scene starts;
/// a press before that has finished waits for it.
class SupportMessenger : public Engine::Di::IInitializable {
 public:
  using Inject = Engine::Di::Deps<Analytics::GeolocationManager&, SupportSettings&>;
  SupportMessenger(Analytics::GeolocationManager& geolocationManager, SupportSettings& supportSettings);

  /// Starts the lookup and returns at once.
  void Initialize() override;
  /// Completes after the mail program was asked to open the mail.
  Engine::Async<void> StartMessaging();

  /// What the identifier line says on a platform without advertising identifiers (this one).
  static constexpr const char* NO_ADVERTISING_ID = "Platform doesn't support Advertising Identifiers";

 protected:
  /// Hands the mail to the system through the engine's address opener, as one "mailto:" address:
  /// no shell ever sees the text.
  virtual void OpenMessenger(const std::string& email, const std::string& subject, const std::string& body);
  virtual std::string GetDeviceVersionDescription() const;

 private:
  void FinishInitialization(const std::string& advertisingId, bool trackingEnabled, const std::string& errorMessage);
  std::string Body() const;

  Analytics::GeolocationManager& geolocationManager;
  SupportSettings& supportSettings;
  std::string advertisingId;
  Engine::AsyncSource<bool> initializationTask;
  bool initialized = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Support
