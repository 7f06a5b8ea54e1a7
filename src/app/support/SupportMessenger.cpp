#include "app/support/SupportMessenger.h"

#include "app/support/BuildVersion.h"
#include "app/support/DeviceModel.h"
#include "app/support/MailtoLink.h"
#include "engine/platform/SystemInfo.h"
#include "engine/platform/UrlOpener.h"

namespace Support {

SupportMessenger::SupportMessenger(Analytics::GeolocationManager& geolocationManager, SupportSettings& supportSettings)
    : geolocationManager(geolocationManager), supportSettings(supportSettings) {}

void SupportMessenger::Initialize() {
  // The answer itself is read later through CountryCode; the wait only makes it available. The
  // desktop has no advertising identifiers, so the platform's "cannot" follows the lookup.
  // The answer may come after this messenger's scene has gone: the token says whether it is there.
  geolocationManager.GetIpGeoData().RequestGeoDataAsync().Then([this, alive = std::weak_ptr<bool>(alive_)](const auto&) {
    if (alive.lock()) FinishInitialization({}, false, NO_ADVERTISING_ID);
  });
}

void SupportMessenger::FinishInitialization(const std::string& advertisingId, bool, const std::string& errorMessage) {
  if (initialized) return;
  initialized = true;
  this->advertisingId = errorMessage.empty() ? advertisingId : errorMessage;
  initializationTask.Complete(true);
}

Engine::Async<void> SupportMessenger::StartMessaging() {
  Engine::AsyncSource<void> opened;
  initializationTask.operation().Then([this, alive = std::weak_ptr<bool>(alive_), opened](const auto&) mutable {
    if (alive.lock()) OpenMessenger(supportSettings.SupportEmail, supportSettings.NameOfTheGame, Body());
    opened.Complete();
  });
  return opened.operation();
}

std::string SupportMessenger::Body() const {
  return "\n\n\nDevice: " + DeviceModel() + "\n" + GetDeviceVersionDescription() + "\nApp version: " +
         BuildVersion() + "\nRegion: " + geolocationManager.CountryCode() + "\nAdvertising ID: " + advertisingId + "\n";
}

void SupportMessenger::OpenMessenger(const std::string& email, const std::string& subject, const std::string& body) {
  Engine::UrlOpener::OpenURL(MailtoLink(email, subject, body));
}

std::string SupportMessenger::GetDeviceVersionDescription() const {
  return "OS version: " + Engine::SystemInfo::operatingSystem();
}

}  // namespace Support
