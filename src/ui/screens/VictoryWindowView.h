#pragma once
#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Text.h"
#include "ui/screens/VictoryWindowData.h"
#include "ui/windows/BaseWindowView.h"

namespace UI::Windows {

/// The victory window's view: the coins and "X<multiplier>" labels and the continue button,
/// whose click it raises as ContinueClick. Clicks on its own area are caught and dropped.
class VictoryWindowView final : public BaseWindowView, public Engine::Ui::IPointerClickHandler {
 public:
  VictoryWindowView();

  /// Coins in plain decimal, the multiplier as "X3".
  void SetWindowData(const VictoryWindowData& data);
  /// Enables or disables the continue button's component. Nothing in the game calls it.
  void ChangeButtonActivity(bool isEnabled);
  void OnPointerClick(Engine::Ui::PointerEventData& eventData) override;

  static void Describe(Engine::Fields<VictoryWindowView>& f) {
    f.Field("continueBtn", &VictoryWindowView::continueBtn)
        .Field("coinsText", &VictoryWindowView::coinsText)
        .Field("multiplierText", &VictoryWindowView::multiplierText);
  }

  // Each starts with one observer that does nothing; only ContinueClick is ever raised.
  Engine::Event<> ClaimButtonClick;
  Engine::Event<> WindowClick;
  Engine::Event<> ContinueClick;

  // Designer fields.
  Engine::Handle<Engine::Ui::Button> continueBtn;
  Engine::Handle<Engine::Ui::Text> coinsText;
  Engine::Handle<Engine::Ui::Text> multiplierText;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnContinueClick();
};

}  // namespace UI::Windows
