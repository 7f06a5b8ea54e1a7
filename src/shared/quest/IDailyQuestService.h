#pragma once
#include "shared/quest/IService.h"

namespace QuorlinCommon::Quest {

class IDailyQuestService : public IService {
 public:
  /// Opens the daily window on the current set.
  virtual void ShowWindow() = 0;
};

}  // namespace QuorlinCommon::Quest
