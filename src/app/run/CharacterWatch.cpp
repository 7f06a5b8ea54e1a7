/*
 * Samples the level's character on each Poll and reports what differs from the sample before.
 */
#include "app/run/CharacterWatch.h"

#include <string>

#include "app/run/GameReport.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerView.h"
#include "game/session/LevelController.h"

namespace App {
namespace {

std::string StateName(Game::Enums::PlayerBehaviourType type) {
  for (const auto& entry : EnumNames(type))
    if (entry.value == type) return std::string(entry.name);
  return "?";
}

}  // namespace

// player_ is only compared, never followed, so a new character is reported even if its state
// equals the old one's.
void CharacterWatch::Poll(Game::Levels::LevelController* level) {
  auto* player = level ? level->playerController() : nullptr;
  // The remembered values stay, so lastX() still answers after the character is gone.
  if (!player) return;
  auto state = player->CurrentBehaviourType();
  if (player != player_ || state != state_) report_.Add(Engine::Time::time(), "state", StateName(state));
  if (auto* view = player->View()) {
    float length = view->StickScale().x;
    if (player != player_ || length != length_) report_.Add(Engine::Time::time(), "stick", length);
    length_ = length;
    lastX_ = view->transform().position().x;
  }
  // Updated last, because both comparisons above need the previous character.
  player_ = player;
  state_ = state;
}

}  // namespace App
