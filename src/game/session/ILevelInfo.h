#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Event.h"

namespace Game::Saves::Coins {

/// Read access to the level number, with a notification when it changes.
class ILevelInfo {
 public:
  virtual ~ILevelInfo() = default;
  /// Index of the level to play next.
  virtual std::int32_t LevelNumber() const = 0;
  /// Calls `onUpdate` after every change of the number; the id leaves again.
  virtual Engine::EventId SubscribeLevelNumberUpdate(std::function<void()> onUpdate) = 0;
  /// Stops the callback joined under `id`.
  virtual void UnSubscribeLevelNumberUpdate(Engine::EventId id) = 0;
};

}  // namespace Game::Saves::Coins
