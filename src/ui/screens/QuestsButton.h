#pragma once
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"

namespace QuorlinCommon::Quest {
class IAchievementsService;
class IDailyQuestService;
}  // namespace QuorlinCommon::Quest

namespace UI::Windows {

/// The main screen's quest buttons: one opens the daily quests, the other the achievements,
/// both over the main screen.
class QuestsButton final : public Engine::Component {
 public:
  void Construct(QuorlinCommon::Quest::IDailyQuestService& dailyQuestService,
                 QuorlinCommon::Quest::IAchievementsService& achievementsService);

  static void Describe(Engine::Fields<QuestsButton>& f) {
    f.Field("dailyButton", &QuestsButton::dailyButton).Field("achievementsButton", &QuestsButton::achievementsButton);
  }

  // Designer fields.
  Engine::Handle<Engine::Ui::Button> dailyButton;
  Engine::Handle<Engine::Ui::Button> achievementsButton;

 protected:
  void OnDestroy() override;

 private:
  void OpenDaily();
  void OpenAchievements();

  QuorlinCommon::Quest::IDailyQuestService* dailyQuestService_ = nullptr;
  QuorlinCommon::Quest::IAchievementsService* achievementsService_ = nullptr;
};

}  // namespace UI::Windows
