#pragma once
#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "ui/windows/BaseWindowView.h"

namespace UI::Windows {

/// The game screen's view, open while a level is played. Its three buttons' clicks are raised
/// as its own lists; nothing in the game listens to them.
class GameScreenWindowView final : public BaseWindowView {
 public:
  GameScreenWindowView();

  static void Describe(Engine::Fields<GameScreenWindowView>& f) {
    f.Field("victoryButton", &GameScreenWindowView::victoryButton)
        .Field("looseButton", &GameScreenWindowView::looseButton)
        .Field("interstitialButton", &GameScreenWindowView::interstitialButton);
  }

  // Each starts with one observer that does nothing.
  Engine::Event<> VictoryButtonClick;
  Engine::Event<> LooseButtonClick;
  Engine::Event<> InterstitialButtonClick;

  // Designer fields.
  Engine::Handle<Engine::Ui::Button> victoryButton;
  Engine::Handle<Engine::Ui::Button> looseButton;
  Engine::Handle<Engine::Ui::Button> interstitialButton;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void VictoryButtonClickListener();
  void LooseButtonClickListener();
  void InterstitialButtonListener();
};

}  // namespace UI::Windows
