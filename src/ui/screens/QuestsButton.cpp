/*
 * Connects two scene buttons to the windows of the two quest services. Construct stores the
 * services and joins the clicks, each click goes through a private handler to ShowWindow, and
 * OnDestroy takes the handlers off again.
 */
#include "ui/screens/QuestsButton.h"

#include "shared/quest/IAchievementsService.h"
#include "shared/quest/IDailyQuestService.h"

namespace UI::Windows {

// Must run before a click can arrive: the handlers use the stored pointers without a null check.
void QuestsButton::Construct(QuorlinCommon::Quest::IDailyQuestService& dailyQuestService,
                             QuorlinCommon::Quest::IAchievementsService& achievementsService) {
  dailyQuestService_ = &dailyQuestService;
  achievementsService_ = &achievementsService;
  if (auto* b = dailyButton.Get()) b->onClick.Join(this, &QuestsButton::OpenDaily);
  if (auto* b = achievementsButton.Get()) b->onClick.Join(this, &QuestsButton::OpenAchievements);
}

void QuestsButton::OnDestroy() {
  if (auto* b = dailyButton.Get()) b->onClick.Leave(this, &QuestsButton::OpenDaily);
  if (auto* b = achievementsButton.Get()) b->onClick.Leave(this, &QuestsButton::OpenAchievements);
}

void QuestsButton::OpenDaily() { dailyQuestService_->ShowWindow(); }
void QuestsButton::OpenAchievements() { achievementsService_->ShowWindow(); }

}  // namespace UI::Windows
