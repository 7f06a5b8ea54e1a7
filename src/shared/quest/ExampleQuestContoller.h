#pragma once
#include <string>

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace QuorlinCommon::UserProfile {
class BaseUserProfileModel;
}

namespace QuorlinCommon::Common {
class FrameEventsBroadcaster;
}

namespace QuorlinCommon::Quest {

class IAchievementsService;
class IDailyQuestService;
class IEventsLogger;

/// The quest module's demonstration host: on start it reads the coin balance, initialises the
/// two services and follows the wallet; every frame it draws a debug overlay with buttons that
/// open the two windows and report the two test events, and the balance. The overlay is drawn
/// only when the program runs an immediate-mode GUI frame (a window run of an example scene);
/// a headless run runs the scene without it. Destroying it disposes the services (so does the
/// end of the module's container, which comes first when the scene unloads).
class ExampleQuestContoller final : public Engine::Component {
 public:
  static constexpr const char* WINDOW_TITLE = "Quests";

  void Construct(IAchievementsService& achievementsService, IDailyQuestService& dailyQuestService, IEventsLogger& eventsLogger,
                 UserProfile::BaseUserProfileModel& userProfile, Common::FrameEventsBroadcaster& frameEventsBroadcaster);

  // The overlay's buttons.
  void OpenAchievements();
  void OpenDailyQuests();
  void ReportTestType();
  void ReportTestType1();
  /// "Coins : " and the balance as last read.
  std::string CoinsLabel() const;

  static void Describe(Engine::Fields<ExampleQuestContoller>&) {}

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnWalletUpdated();
  void DrawOverlay();
  void Stop();

  IAchievementsService* _achievementsService = nullptr;
  IDailyQuestService* _dailyQuestService = nullptr;
  IEventsLogger* _eventsLogger = nullptr;
  UserProfile::BaseUserProfileModel* _userProfile = nullptr;
  Common::FrameEventsBroadcaster* _frameEventsBroadcaster = nullptr;
  double _coins = 0.0;
  bool _started = false;
};

}  // namespace QuorlinCommon::Quest
