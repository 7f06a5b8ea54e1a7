#pragma once
// The game's real GameAnalytics, as the ads service reports to it, over an analytics service
// that keeps every event as text instead of sending it: for tests of what the ads report.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/PosixFileSystem.h"
#include "services/analytics/AnalyticsSdks.h"
#include "services/analytics/AnalyticsSettings.h"
#include "services/analytics/GameAnalytics.h"
#include "services/analytics/IAnalyticsService.h"
#include "shared/save/DataContainer.h"

namespace AdsTest {

// The analytics service under the game's GameAnalytics: every event kept as text,
// "name param=value ...", in the order of its parameters.
class KeptAnalytics final : public Analytics::IAnalyticsService {
 public:
  void Init() override {}
  void Track(const std::string& eventName, Analytics::ParametersRef parameters) override {
    std::string text = eventName;
    if (parameters)
      for (const auto& [name, value] : *parameters) text += " " + name + "=" + Analytics::ToText(value);
    events.push_back(std::move(text));
  }
  std::vector<std::string> events;
};

class KeptGameAnalytics {
 public:
  Analytics::GameAnalytics& game() { return game_; }
  /// Every event so far, "name param=value ...", in the order sent.
  const std::vector<std::string>& events() const { return tracked_.events; }

 private:
  KeptAnalytics tracked_;
  TestSupport::ScratchFolder data_{"ads"};  // the saves and SDK outboxes it is made with; nothing is written there
  std::shared_ptr<Engine::IFileSystem> files_ = Engine::PosixFileSystem::Shared();
  Engine::HttpClient http_;
  Analytics::AnalyticsSettings settings_;
  QuorlinCommon::SaveSystem::DataContainer saves_{files_, data_.Path() / "Saves"};
  Analytics::Sdk::AnalyticsSdks sdks_{http_, settings_, data_.Path(), files_};
  Analytics::GameAnalytics game_{tracked_, saves_, sdks_};
};

}  // namespace AdsTest
