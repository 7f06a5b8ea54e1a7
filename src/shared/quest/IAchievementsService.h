#pragma once
#include "shared/quest/IService.h"

namespace QuorlinCommon::Quest {

class IAchievementsService : public IService {
 public:
  /// Opens the achievements window on every achievement.
  virtual void ShowWindow() = 0;
};

}  // namespace QuorlinCommon::Quest
