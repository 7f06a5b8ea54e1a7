#pragma once
#include <memory>

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shared/save/DataContainer.h"

namespace QuorlinCommon::RateUs {

class RateUsService;

/// The rate-us example's screen: "rate us" asks the service to show the prompt, "level up"
/// raises the saved Level of the user record by one; the labels show the level and whether the
/// player has rated.
class ExampleRateUsView final : public Engine::Component {
 public:
  /// Injection operation: joins the two buttons and fills the labels.
  void Construct(RateUsService& rateUsService, std::shared_ptr<SaveSystem::DataContainer> dataContainer);

  static void Describe(Engine::Fields<ExampleRateUsView>& f) {
    f.Field("showRateButton", &ExampleRateUsView::showRateButton)
        .Field("levelUpButton", &ExampleRateUsView::levelUpButton)
        .Field("levelText", &ExampleRateUsView::levelText)
        .Field("ratedText", &ExampleRateUsView::ratedText);
  }

  // Designer fields.
  Engine::Handle<Engine::Ui::Button> showRateButton;
  Engine::Handle<Engine::Ui::Button> levelUpButton;
  Engine::Handle<Engine::Ui::Text> levelText;
  Engine::Handle<Engine::Ui::Text> ratedText;

  void OnShowRateClick();
  void OnLevelUpClick();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowLabels();

  RateUsService* rateUsService = nullptr;
  std::shared_ptr<SaveSystem::DataContainer> dataContainer;
};

}  // namespace QuorlinCommon::RateUs
