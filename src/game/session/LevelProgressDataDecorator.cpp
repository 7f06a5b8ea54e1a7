/*
 * Passes each change of the level number to the wrapped saveable first and raises the event
 * second, so a listener that reads LevelNumber() gets the new value.
 */
#include "game/session/LevelProgressDataDecorator.h"

namespace Game::Saves::Coins {

LevelProgressDataDecorator::LevelProgressDataDecorator(std::shared_ptr<ILevelProgressSaveable> levelProgressSaveable)
    : _levelProgressSaveable(std::move(levelProgressSaveable)) {
  OnUpdateLevelNumber.Join([] {});
}

void LevelProgressDataDecorator::AddLevelNumber(std::int32_t value) {
  _levelProgressSaveable->AddLevelNumber(value);
  // Raised even for a value of 0, as the old and new numbers are not compared.
  OnUpdateLevelNumber();
}

void LevelProgressDataDecorator::RemoveLevelNumber(std::int32_t value) {
  _levelProgressSaveable->RemoveLevelNumber(value);
  OnUpdateLevelNumber();
}

Engine::EventId LevelProgressDataDecorator::SubscribeLevelNumberUpdate(std::function<void()> onUpdate) {
  // The returned id is what UnSubscribeLevelNumberUpdate takes to remove this observer.
  return OnUpdateLevelNumber.Join(std::move(onUpdate));
}

void LevelProgressDataDecorator::UnSubscribeLevelNumberUpdate(Engine::EventId id) { OnUpdateLevelNumber.Leave(id); }

}  // namespace Game::Saves::Coins
