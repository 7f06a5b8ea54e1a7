#pragma once
#include <cstdint>
#include <functional>
#include <tuple>

#include "services/analytics/DateTimeExtensions.h"
#include "services/analytics/UtcClock.h"
#include "shared/save/Record.h"

namespace Analytics {

/// When the game first ran and whether its installation was reported (AnalyticsData.sav).
class AnalyticsData final : public QuorlinCommon::SaveSystem::Record<AnalyticsData> {
 public:
  static constexpr QuorlinCommon::SaveSystem::SerializedType TYPE{"Analytics.AnalyticsData",
                                                                  QuorlinCommon::SaveSystem::GAME_MODULE};

  /// A fresh install: now, not yet reported.
  void InitDefaultData() override {
    _installTime = DateTimeExtensions::NowUnixWithMillis(UtcClock::Now());
    isInstallTracked = false;
  }

  std::int64_t InstallTime() const { return _installTime; }
  bool IsInstallTracked() const { return isInstallTracked; }
  /// Calls `callback`, then marks the install as reported (saved with the container's next save).
  void TrackInstall(const std::function<void()>& callback) {
    callback();
    isInstallTracked = true;
  }

 private:
  friend QuorlinCommon::SaveSystem::FieldAccess;
  static auto Fields() {
    return std::tuple{QuorlinCommon::SaveSystem::Field("_installTime", "installTime", &AnalyticsData::_installTime),
                      QuorlinCommon::SaveSystem::Field("isInstallTracked", &AnalyticsData::isInstallTracked)};
  }

  std::int64_t _installTime = 0;
  bool isInstallTracked = false;
};

}  // namespace Analytics
