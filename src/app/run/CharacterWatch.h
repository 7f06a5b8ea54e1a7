#pragma once
#include <optional>

#include "game/player/PlayerBehaviourType.h"

namespace Game::Levels {
class LevelController;
}

namespace App {

class GameReport;

/// Looks at the character after every frame and writes each change of its state ("state") and
/// of its stick's length ("stick") into the report; keeps the runner's last sideways position.
class CharacterWatch {
 public:
  explicit CharacterWatch(GameReport& report) : report_(report) {}

  /// One look at the level's character; nothing while there is none.
  void Poll(Game::Levels::LevelController* level);
  /// The runner's x when it was last seen, if ever.
  std::optional<double> lastX() const { return lastX_; }

 private:
  GameReport& report_;
  const void* player_ = nullptr;
  Game::Enums::PlayerBehaviourType state_ = Game::Enums::PlayerBehaviourType::Idle;
  float length_ = 0.0f;
  std::optional<double> lastX_;
};

}  // namespace App
