/*
 * Runs the quest services for an example scene and draws a small debug overlay for them. Construct
 * must come before Start, which initialises the services and begins following the wallet. Stop
 * undoes this and is reached from the container's end or from the component's destruction,
 * whichever comes first. The started flag ties these together: it gates both the overlay and the
 * disposal.
 */
#include "shared/quest/ExampleQuestContoller.h"

#include <cmath>

#include <imgui.h>

#include "shared/common/FrameEventsBroadcaster.h"
#include "shared/profile/BaseUserProfileModel.h"
#include "shared/profile/Currencies.h"
#include "shared/quest/IAchievementsService.h"
#include "shared/quest/IDailyQuestService.h"
#include "shared/quest/IEventsLogger.h"

namespace QuorlinCommon::Quest {

void ExampleQuestContoller::Construct(IAchievementsService& achievementsService, IDailyQuestService& dailyQuestService,
                                      IEventsLogger& eventsLogger, UserProfile::BaseUserProfileModel& userProfile,
                                      Common::FrameEventsBroadcaster& frameEventsBroadcaster) {
  _achievementsService = &achievementsService;
  _dailyQuestService = &dailyQuestService;
  _eventsLogger = &eventsLogger;
  _userProfile = &userProfile;
  _frameEventsBroadcaster = &frameEventsBroadcaster;
  _frameEventsBroadcaster->OnDispose.Join(this, &ExampleQuestContoller::Stop);
}

// Without injection nothing starts, and the flag stays false so Update and Stop skip the services.
// The balance is read here because the wallet event only reports later changes.
void ExampleQuestContoller::Start() {
  if (!_userProfile) return;
  _coins = _userProfile->GetCurrencyCount(UserProfile::Currencies::COINS);
  _achievementsService->Initialize();
  _dailyQuestService->Initialize();
  _userProfile->OnWalletUpdated.Join(this, &ExampleQuestContoller::OnWalletUpdated);
  _started = true;
}

void ExampleQuestContoller::OnDestroy() { Stop(); }

// May run twice, first from OnDispose and then from OnDestroy. The first run clears the
// broadcaster pointer and the flag, so the second does nothing. If Start never ran, only the
// OnDispose subscription is removed.
void ExampleQuestContoller::Stop() {
  if (_frameEventsBroadcaster) _frameEventsBroadcaster->OnDispose.Leave(this, &ExampleQuestContoller::Stop);
  _frameEventsBroadcaster = nullptr;
  if (!_started) return;
  _userProfile->OnWalletUpdated.Leave(this, &ExampleQuestContoller::OnWalletUpdated);
  _achievementsService->Dispose();
  _dailyQuestService->Dispose();
  _started = false;
}

void ExampleQuestContoller::OnWalletUpdated() { _coins = _userProfile->GetCurrencyCount(UserProfile::Currencies::COINS); }

void ExampleQuestContoller::OpenAchievements() { _achievementsService->ShowWindow(); }
void ExampleQuestContoller::OpenDailyQuests() { _dailyQuestService->ShowWindow(); }
void ExampleQuestContoller::ReportTestType() { _eventsLogger->LogEvent(EventType::TestType); }
void ExampleQuestContoller::ReportTestType1() { _eventsLogger->LogEvent(EventType::TestType1); }

// The balance is a double and is rounded down for display: 12.9 gives "Coins : 12".
std::string ExampleQuestContoller::CoinsLabel() const {
  return "Coins : " + std::to_string(static_cast<long long>(std::floor(_coins)));
}

void ExampleQuestContoller::Update() {
  // Only a program that runs a GUI frame (the window run of an example scene) has a context.
  if (_started && ImGui::GetCurrentContext() != nullptr) DrawOverlay();
}

void ExampleQuestContoller::DrawOverlay() {
  // The position applies only the first time, so a window the user has moved stays where it was
  // put.
  ImGui::SetNextWindowPos(ImVec2(16.0f, 16.0f), ImGuiCond_FirstUseEver);
  ImGui::Begin(WINDOW_TITLE, nullptr, ImGuiWindowFlags_AlwaysAutoResize);
  if (ImGui::Button("Achievements")) OpenAchievements();
  if (ImGui::Button("Daily Quests")) OpenDailyQuests();
  // Dear ImGui hides the text after ## but uses it in the widget's id, which keeps the two "+"
  // buttons apart.
  if (ImGui::Button("+##TestType")) ReportTestType();
  ImGui::SameLine();
  ImGui::TextUnformatted("TestType");
  if (ImGui::Button("+##TestType1")) ReportTestType1();
  ImGui::SameLine();
  ImGui::TextUnformatted("TestType1");
  const std::string coins = CoinsLabel();
  ImGui::TextUnformatted(coins.c_str());
  // End must be called for every Begin, whatever Begin returned.
  ImGui::End();
}

}  // namespace QuorlinCommon::Quest
