/*
 * Drives the example screen from the save container: clicks change a record or ask for the prompt,
 * and the labels are drawn from the records. Until Construct has run, the service and container
 * are null and the methods using them do nothing. The level raised here is the one
 * ExampleRateConditionalProvider reports, so levelling up can bring the prompt within reach.
 */
#include "shared/rateus/ExampleRateUsView.h"

#include <string>

#include "engine/core/Log.h"
#include "shared/profile/UserData.h"
#include "shared/rateus/RateUsData.h"
#include "shared/rateus/RateUsService.h"

namespace QuorlinCommon::RateUs {

void ExampleRateUsView::Construct(RateUsService& rateUsService, std::shared_ptr<SaveSystem::DataContainer> dataContainer) {
  this->rateUsService = &rateUsService;
  this->dataContainer = std::move(dataContainer);
  // Either button may be left unset by the designer; it is then skipped here and in OnDestroy.
  if (auto* b = showRateButton.Get()) b->onClick.Join(this, &ExampleRateUsView::OnShowRateClick);
  if (auto* b = levelUpButton.Get()) b->onClick.Join(this, &ExampleRateUsView::OnLevelUpClick);
  ShowLabels();
}

void ExampleRateUsView::OnDestroy() {
  if (auto* b = showRateButton.Get()) b->onClick.Leave(this, &ExampleRateUsView::OnShowRateClick);
  if (auto* b = levelUpButton.Get()) b->onClick.Leave(this, &ExampleRateUsView::OnLevelUpClick);
}

void ExampleRateUsView::OnShowRateClick() {
  if (rateUsService) rateUsService->ShowRateWindow();
}

void ExampleRateUsView::OnLevelUpClick() {
  if (!dataContainer) return;
  // This changes the record in memory only; the file follows at the container's next save.
  const std::int32_t level = ++dataContainer->GetData<UserProfile::UserData>().Level;
  Engine::Log::Info("rateus", "Rate-us example: the saved level is now " + std::to_string(level));
  ShowLabels();
}

// The rating comes from the popup, so the label follows the record every frame.
void ExampleRateUsView::Update() { ShowLabels(); }

void ExampleRateUsView::ShowLabels() {
  if (!dataContainer) return;
  if (auto* text = levelText.Get()) {
    std::string label = "LEVEL ";
    label += std::to_string(dataContainer->GetData<UserProfile::UserData>().Level);
    // This runs every frame, so the text is set only when it differs.
    if (text->text() != label) text->SetText(std::move(label));
  }
  if (auto* text = ratedText.Get()) {
    const char* label = dataContainer->GetData<RateUsData>().WasRated() ? "Rated - thank you!" : "Not rated yet";
    if (text->text() != label) text->SetText(label);
  }
}

}  // namespace QuorlinCommon::RateUs
