#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "game/session/ILevelInfo.h"
#include "game/session/ILevelProgressSaveable.h"

namespace Game::Saves::Coins {

/// The game's access to the saved level number: forwards to the record and raises
/// OnUpdateLevelNumber after every change. Frame thread only.
class LevelProgressDataDecorator final : public ILevelProgressSaveable, public ILevelInfo {
 public:
  explicit LevelProgressDataDecorator(std::shared_ptr<ILevelProgressSaveable> levelProgressSaveable);

  std::int32_t LevelNumber() const override { return _levelProgressSaveable->LevelNumber(); }
  /// Changes the record, then raises OnUpdateLevelNumber.
  void AddLevelNumber(std::int32_t value) override;
  /// Changes the record, then raises OnUpdateLevelNumber.
  void RemoveLevelNumber(std::int32_t value) override;

  Engine::EventId SubscribeLevelNumberUpdate(std::function<void()> onUpdate) override;
  void UnSubscribeLevelNumberUpdate(Engine::EventId id) override;

  /// Starts with one observer that does nothing.
  Engine::Event<> OnUpdateLevelNumber;

 private:
  std::shared_ptr<ILevelProgressSaveable> _levelProgressSaveable;
};

}  // namespace Game::Saves::Coins
