#pragma once
#include <functional>

namespace QuorlinCommon::Shop {

/// Grants rewards (say, for watching a rewarded advertisement). Frame thread.
class IRewardManager {
 public:
  virtual ~IRewardManager() = default;
  virtual bool IsRewardAvailable() const = 0;
  /// Calls `callback` once, now or later, with true when the reward was earned.
  virtual void GetReward(std::function<void(bool)> callback) = 0;
};

}  // namespace QuorlinCommon::Shop
