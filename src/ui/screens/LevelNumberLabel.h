#pragma once
#include <string>

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"

namespace Game::Saves::Coins {
class LevelProgressDataDecorator;
}

namespace UI::Windows {

/// A label that shows the number of the level the player is on, counted from 1 and going on
/// past the end of the level list ("LEVEL 9" when the list starts over). It is refreshed each
/// time its window opens, so it follows continue and restart.
class LevelNumberLabel final : public Engine::Component {
 public:
  /// Injection operation.
  void Construct(Game::Saves::Coins::LevelProgressDataDecorator& levelProgress);

  /// Designer fields: "label", "format" ("{0}" stands for the number).
  static void Describe(Engine::Fields<LevelNumberLabel>& f) {
    f.Field("label", &LevelNumberLabel::label).Field("format", &LevelNumberLabel::format);
  }

  Engine::Handle<Engine::Ui::Text> label;
  std::string format = "LEVEL {0}";

 protected:
  void OnEnable() override { Refresh(); }

 private:
  void Refresh();

  Game::Saves::Coins::LevelProgressDataDecorator* levelProgress = nullptr;
};

}  // namespace UI::Windows
