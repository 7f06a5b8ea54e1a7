// The five networks over their SDK stand-ins: what each service takes, the two that buffer
// until their SDK is ready, and where the readiness notification runs.
#include <gtest/gtest.h>

#include <thread>

#include "AnalyticsFixture.h"
#include "engine/core/Log.h"

namespace {

using AnalyticsTests::AnalyticsFixture;
using Analytics::AnalyticsParameters;
using Engine::Json;

using AnalyticsNetworksTest = AnalyticsFixture;

TEST_F(AnalyticsNetworksTest, EventsBeforeFirebaseIsReadyReachItAfterwardsInOrderWithItsOwnKindsOfValues) {
  Compose();
  // Facebook is ready after 0.25 s, Firebase after 0.5 s; the first event finds neither ready.
  service->Track("first", Params({{"on", true}, {"n", std::int32_t{7}}, {"f", 0.5f}, {"none", std::monostate{}}}));
  Play(0.3);
  service->Track("second", nullptr);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Amplitude:first", "AppMetrica:first", "Facebook:first",
                                               "Amplitude:second", "AppMetrica:second", "Facebook:second"}));
  EXPECT_EQ(firebase->Buffer().Buffer().size(), 2u);
  Play(0.3);
  service->Track("third", nullptr);
  const std::vector<AnalyticsTests::Sent> fire = AnalyticsFixture::SentBy("Firebase");
  ASSERT_EQ(fire.size(), 3u);
  EXPECT_EQ(fire[0].event, "first");
  EXPECT_EQ(fire[1].event, "second");
  EXPECT_EQ(fire[2].event, "third");
  EXPECT_DOUBLE_EQ(fire[0].at, fire[1].at) << "both flushed when the notification came";
  // Firebase has no true/false and no absent values; 32-bit integers and single reals widen.
  EXPECT_EQ(fire[0].parameters, Json::parse(R"({"n": 7, "f": 0.5, "event_timestamp": 1000000})"));
  // The other services got the map as it was.
  EXPECT_EQ(SentBy("Amplitude")[0].parameters,
            Json::parse(R"({"on": true, "n": 7, "f": 0.5, "none": null, "event_timestamp": 1000000})"));
  EXPECT_EQ(SentBy("Facebook")[0].parameters, SentBy("Amplitude")[0].parameters);
  EXPECT_TRUE(SentBy("AppsFlyer").empty()) << "nothing is sent to AppsFlyer";
  EXPECT_TRUE(firebase->Buffer().Buffer().empty());
}

TEST_F(AnalyticsNetworksTest, TheReadinessNotificationRunsOnTheFrameThreadOnceInJoiningOrder) {
  Compose();
  std::vector<std::string> calls;
  const std::thread::id frameThread = std::this_thread::get_id();
  bool elsewhere = false;
  firebaseService->AddOnInitialize([&] {
    calls.push_back("first");
    elsewhere = elsewhere || std::this_thread::get_id() != frameThread;
  });
  firebaseService->AddOnInitialize([&] { calls.push_back("second"); });
  Play(1.0);
  EXPECT_FALSE(elsewhere) << "the SDK answers on its own thread; the observers must not";
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  firebaseService->SetIsFirebaseInitialized(true);
  Play(1.0);
  EXPECT_EQ(calls.size(), 2u) << "ready once";
  // Joining once ready runs the observer at once.
  firebaseService->AddOnInitialize([&] { calls.push_back("late"); });
  EXPECT_EQ(calls.back(), "late");
}

TEST_F(AnalyticsNetworksTest, MissingFirebaseDependenciesAreLoggedAndItsEventsStayBuffered) {
  settings.FirebaseDependenciesAvailable = false;
  Engine::LogCapture capture;
  Compose();
  service->Track("first", nullptr);
  Play(2.0);
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Could not resolve all Firebase dependencies: UnavailableMissing"));
  EXPECT_FALSE(firebaseService->IsFirebaseInitialized());
  EXPECT_TRUE(SentBy("Firebase").empty());
  EXPECT_EQ(firebase->Buffer().Buffer().size(), 1u);
  EXPECT_EQ(SentBy("Amplitude").size(), 1u);
}

TEST_F(AnalyticsNetworksTest, AFailedFacebookStartIsLoggedAndTriedAgainAtTheNextResumeWhichFlushesInOrder) {
  settings.FacebookInitFailures = 1;
  Engine::LogCapture capture;
  Compose();
  service->Track("first", nullptr);
  Play(1.0);
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Failed initialize fb sdk"));
  service->Track("second", nullptr);
  pause.Invoke(true);  // going to the background tries nothing
  Play(1.0);
  EXPECT_TRUE(SentBy("Facebook").empty());
  EXPECT_EQ(sdks->facebook().attempts(), 1);
  pause.Invoke(false);  // the resume tries again, and this time it works
  Play(1.0);
  const auto sentToFacebook = SentBy("Facebook");
  ASSERT_EQ(sentToFacebook.size(), 2u);
  EXPECT_EQ(sentToFacebook[0].event, "first");
  EXPECT_EQ(sentToFacebook[1].event, "second");
  EXPECT_EQ(sdks->facebook().activations(), 1);
  pause.Invoke(false);  // a resume once initialised only activates the app
  EXPECT_EQ(sdks->facebook().activations(), 2);
  EXPECT_EQ(sdks->facebook().attempts(), 2);
}

TEST_F(AnalyticsNetworksTest, TheServicesAreStartedWithTheirSettingsKeys) {
  settings.AmplitudeApiKeyAndroid = "android-key";
  settings.AmplitudeApiKeyIos = "ios-key";
  Compose();
  EXPECT_EQ(sdks->amplitude().apiKey(), "android-key") << "the desktop build stands for the Android one";
  EXPECT_TRUE(sdks->amplitude().logging());
  EXPECT_TRUE(sdks->amplitude().sessionEvents());
  EXPECT_TRUE(sdks->appMetrica().activated());
  EXPECT_TRUE(sdks->appsFlyer().started());
  EXPECT_EQ(sdks->appsFlyer().appId(), "com.zelmora.dash");
  EXPECT_EQ(sdks->appsFlyer().callbackObjectName(), "AppsFlyerTrackerCallbacks");
}

TEST_F(AnalyticsNetworksTest, TheAppsFlyerDeviceIdIsMadeOnceAndKeptAcrossStarts) {
  Compose();
  const std::string id = sdks->appsFlyer().getAppsFlyerId();
  EXPECT_EQ(id.rfind("1000000-", 0), 0u) << id;  // the install's time in milliseconds, then 19 digits
  EXPECT_EQ(id.size(), std::string("1000000-").size() + 19);
  Restart();
  clock->Advance(100.0);
  Compose();
  EXPECT_EQ(sdks->appsFlyer().getAppsFlyerId(), id);
}

}  // namespace
