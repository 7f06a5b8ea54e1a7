#pragma once
#include "shared/quest/TaskData.h"

namespace Engine {
class Transform;
}

namespace QuorlinCommon::Quest {

/// Claims a task's reward. `from` and `to` (the row's coin icon, may be null) are kept for a
/// reward animation; no claim uses them yet.
class IClaimCommand {
 public:
  virtual ~IClaimCommand() = default;
  virtual void Execute(const TaskData& data, Engine::Transform* from, Engine::Transform* to) = 0;
};

}  // namespace QuorlinCommon::Quest
