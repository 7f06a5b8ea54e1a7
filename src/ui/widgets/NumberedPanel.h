#pragma once
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Engine::Ui {
class Text;
}

namespace UI::Widgets {

/// A label that shows a whole number.
class NumberedPanel final : public Engine::Component {
 public:
  /// Writes `score` in plain decimal ("1250", "-3").
  void Draw(int score);

  /// Designer field: "_scoreLabel".
  static void Describe(Engine::Fields<NumberedPanel>& f);

  // Designer field.
  Engine::Handle<Engine::Ui::Text> _scoreLabel;
};

}  // namespace UI::Widgets
