// Rate-limited haptics, the vibration switch and the address button.
#include <gtest/gtest.h>

#include <memory>

#include "shared/common/URLButton.h"
#include "shared/common/VibrationController.h"
#include "shared/common/VibrationDecorator.h"
#include "engine/platform/CountingHaptics.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenTimeline.h"

using Common::VibrationDecorator;
using Engine::HapticTypes;

namespace {

// The game at 60 frames a second with the counting haptics back end.
class HapticsTest : public ::testing::Test {
 protected:
  // The runtime member is constructed before this body runs, so the back end is set on this test's
  // own runtime.
  HapticsTest() { Engine::Haptics::SetBackEnd(haptics); }
  // Whole frames, rounded down: 50 ms is 3 frames, 150 ms is 9 and 0 ms is none. Multiplying
  // before dividing matters, since ms / 1000 would be 0 for these gaps.
  void Milliseconds(int ms) { runtime.loop().RunFrames(ms * 60 / 1000, 1.0 / 60.0); }

  Engine::Runtime runtime;
  std::shared_ptr<Engine::CountingHaptics> haptics = std::make_shared<Engine::CountingHaptics>();
};

}  // namespace

TEST_F(HapticsTest, RequestsCloserThanATenthOfASecondGiveOnePulse) {
  struct Case {
    int gapMs;
    int pulses;
  };
  // The second request comes 0, 3 or 9 frames after the first, and only the 0.15 s of the last gap
  // is longer than the cool-down.
  for (const Case c : {Case{0, 1}, Case{50, 1}, Case{150, 2}}) {
    Milliseconds(200);  // let any earlier cool-down run out
    haptics->Reset();
    VibrationDecorator::Haptic(HapticTypes::LightImpact);
    Milliseconds(c.gapMs);
    VibrationDecorator::Haptic(HapticTypes::LightImpact);
    EXPECT_EQ(haptics->Count(), c.pulses) << c.gapMs << " ms apart";
    EXPECT_EQ(haptics->Count(HapticTypes::LightImpact), c.pulses);
  }
}

TEST_F(HapticsTest, ACoolDownDroppedWithTheTimelineDoesNotSilenceHapticsForGood) {
  VibrationDecorator::Haptic(HapticTypes::HeavyImpact);
  EXPECT_FALSE(VibrationDecorator::canVibrate);
  // Clearing drops the pending step that would have ended the cool-down. No frames run before the
  // next request, so its pulse shows that the decorator notices the loss and doesn't wait for a
  // step that will never come.
  Engine::TweenTimeline::Current().Clear();  // e.g. everything stopped at a scene change
  VibrationDecorator::Haptic(HapticTypes::Failure);
  EXPECT_EQ(haptics->Pulses(), (std::vector<HapticTypes>{HapticTypes::HeavyImpact, HapticTypes::Failure}));
}

TEST_F(HapticsTest, TheVibrationSwitchIsReadFromAndWrittenToThePreferences) {
  Engine::MemoryPreferences preferences;
  QuorlinCommon::VibrationController fresh(preferences);
  fresh.Initialize();
  EXPECT_TRUE(fresh.IsVibrationEnabled()) << "on when never set";
  fresh.PlayVibration(HapticTypes::Success, true);
  fresh.PlayVibration(HapticTypes::Success, false);  // not enabled on this platform
  EXPECT_EQ(haptics->Count(), 1);

  fresh.SetIsVibrationEnabled(false);
  // The fallback of -1 tells a stored 0 apart from a switch that was never written.
  EXPECT_EQ(preferences.GetInt("isVibrationEnabledKey", -1), 0);
  fresh.PlayVibration(HapticTypes::Success, true);
  EXPECT_EQ(haptics->Count(), 1);

  // A second controller over the same preferences stands for the next start of the game, and it
  // learns the switch only from what the first one stored.
  QuorlinCommon::VibrationController restarted(preferences);
  restarted.Initialize();
  EXPECT_FALSE(restarted.IsVibrationEnabled());
  preferences.SetInt("isVibrationEnabledKey", 7);  // only 1 means on
  restarted.Initialize();
  EXPECT_FALSE(restarted.IsVibrationEnabled());
}

TEST(URLButton, AClickOpensItsAddress) {
  Engine::Runtime runtime;
  auto opener = std::make_shared<Engine::RecordingUrlOpener>();
  Engine::UrlOpener::SetBackEnd(opener);
  auto& button = runtime.scenes().ActiveOrDefault().CreateGameObject("Privacy").AddComponent<Common::URLButton>();
  button.url = "https://example.org/privacy";
  button.Click();
  button.Click();
  // Two clicks give two entries, so the button has no lock after its first use.
  EXPECT_EQ(opener->Opened(), (std::vector<std::string>{"https://example.org/privacy", "https://example.org/privacy"}));
}

TEST(VibrationDecorator, EachRuntimeKeepsItsOwnCoolDown) {
  Engine::Runtime first;
  auto firstHaptics = std::make_shared<Engine::CountingHaptics>();
  Engine::Haptics::SetBackEnd(firstHaptics);
  // The back end belongs to the runtime that is current at this moment, so it has to be set before
  // the second runtime is made and takes over.
  Engine::Runtime second;  // now current
  auto secondHaptics = std::make_shared<Engine::CountingHaptics>();
  Engine::Haptics::SetBackEnd(secondHaptics);
  {
    // Makes the first runtime current until the closing brace, after which the second is current
    // again. The pulse and the flag inside the braces therefore belong to the first, and the same
    // calls after them to the second.
    Engine::Runtime::Scope current(first);
    VibrationDecorator::Haptic(HapticTypes::Success);
    EXPECT_FALSE(VibrationDecorator::canVibrate);
  }
  EXPECT_TRUE(VibrationDecorator::canVibrate) << "the first game's pulse does not silence the second";
  VibrationDecorator::Haptic(HapticTypes::Success);
  EXPECT_EQ(firstHaptics->Count(), 1);
  EXPECT_EQ(secondHaptics->Count(), 1);
}
