/*
 * Tells achievement notifications from daily quest ones, for queueing and for drawing.
 */
#pragma once
#include <cstdint>

namespace QuorlinCommon::Quest {

enum class NotificationType : std::int32_t { Achievement = 0, DailyQuest = 1 };

}  // namespace QuorlinCommon::Quest
