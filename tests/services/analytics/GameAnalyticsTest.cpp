// The game's side of analytics: the install report once per installation, about 3 s after the
// first start and only once saved, and the ad events' parameters.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "AnalyticsFixture.h"
#include "engine/platform/PosixFileSystem.h"
#include "services/analytics/AnalyticsData.h"
#include "services/analytics/GameAnalytics.h"
#include "shared/save/DataContainer.h"

namespace {

using Engine::Json;

// Runs the game's analytics on a clock the tests move, with a save folder on the real disk. Start
// builds the saves, then the fixture's service and SDKs, then `game`, which is made from all of
// them; Stop takes them down in the reverse order. Tests move time with Play, then look in two
// places: `sent` for what reached each network and SaveFile for what reached the disk. The two are
// checked apart because the install flag changes in memory first and gets into the file only with
// a save.
struct GameAnalyticsTest : AnalyticsTests::AnalyticsFixture {
  /// A start of the game: the save container (loading AnalyticsData.sav or making it), analytics,
  /// then what the application controller does at start.
  void Start() {
    saves = std::make_unique<QuorlinCommon::SaveSystem::DataContainer>(Engine::PosixFileSystem::Shared(),
                                                                       data.Path() / "Saves");
    saves->RegisterSaveable(std::make_shared<Analytics::AnalyticsData>());
    Compose();
    game = std::make_unique<Analytics::GameAnalytics>(*service, *saves, *sdks);
    game->TrackInstall();
  }
  // With `save` false the flag set in memory is lost and the file keeps its last state, as when
  // the process is killed.
  void Stop(bool save) {
    if (save) saves->Save();
    game.reset();
    Restart();
    saves.reset();
  }
  std::string SaveFile() const {
    std::ifstream in(data.Path() / "Saves" / "AnalyticsData.sav", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Holds one entry per network, not per install: 4 means one install sent to four networks, 8
  // would mean it went out twice.
  std::vector<AnalyticsTests::Sent> Installs() const {
    std::vector<AnalyticsTests::Sent> out;
    for (const auto& s : sent)
      if (s.event == "bi_install") out.push_back(s);
    return out;
  }

  // Declared before `game`, so when a test ends without Stop, `game` is destroyed first.
  std::unique_ptr<QuorlinCommon::SaveSystem::DataContainer> saves;
  std::unique_ptr<Analytics::GameAnalytics> game;
};

TEST_F(GameAnalyticsTest, TheInstallIsSentOnceAboutThreeSecondsAfterTheFirstStartAndNeverAfterItWasSaved) {
  Start();
  EXPECT_NE(SaveFile().find("\"isInstallTracked\": false"), std::string::npos) << SaveFile();
  EXPECT_NE(SaveFile().find("\"installTime\": 1000000"), std::string::npos) << SaveFile();
  // 2.95 s and then 0.1 s more put the 3 s mark between the two checks.
  Play(2.95);
  EXPECT_TRUE(Installs().empty()) << "not before 3 s";
  Play(0.1);
  const auto installs = Installs();
  ASSERT_EQ(installs.size(), 4u) << "Amplitude, AppMetrica, Facebook and Firebase; nothing to AppsFlyer";
  EXPECT_EQ(Names(), (std::vector<std::string>{"Amplitude:bi_install", "AppMetrica:bi_install", "Facebook:bi_install",
                                               "Firebase:bi_install"}));
  for (const auto& s : installs) {
    // The send may be off by one frame of 1/60 s; 1e-9 absorbs rounding.
    EXPECT_NEAR(s.at, 3.0, 1.0 / 60.0 + 1e-9);
    EXPECT_EQ(s.parameters["appsflyer_device_id"], sdks->appsFlyer().getAppsFlyerId());
    EXPECT_EQ(s.parameters.size(), 2u);
    EXPECT_EQ(s.parameters.begin().key(), "appsflyer_device_id");
  }
  EXPECT_TRUE(saves->GetData<Analytics::AnalyticsData>().IsInstallTracked());
  Play(10.0);
  EXPECT_EQ(Installs().size(), 4u) << "once";
  // The flag reaches the file at the next save (a loss of focus), and later starts send nothing.
  EXPECT_NE(SaveFile().find("\"isInstallTracked\": false"), std::string::npos);
  Stop(true);
  EXPECT_NE(SaveFile().find("\"isInstallTracked\": true"), std::string::npos) << SaveFile();
  sent.clear();
  // An hour later, a start that took the time anew would no longer give 1000000.
  clock->Advance(3600.0);
  Start();
  Play(10.0);
  EXPECT_TRUE(Installs().empty());
  EXPECT_NE(SaveFile().find("\"installTime\": 1000000"), std::string::npos) << "the first start's time stays";
}

TEST_F(GameAnalyticsTest, AStartThatEndsBeforeTheInstallIsSavedSendsItAgainNextTime) {
  // Both cases end unsaved: at 2 s the send is not yet due, at 5 s it went out but its flag was
  // only in memory. A kill can therefore report an install twice.
  const struct {
    const char* name;
    double played;
    std::size_t sentFirst;
  } cases[] = {{"ended within 3 s", 2.0, 0u}, {"killed after sending, before a save", 5.0, 4u}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sent.clear();
    Start();
    Play(c.played);
    EXPECT_EQ(Installs().size(), c.sentFirst);
    Stop(false);
    sent.clear();
    Start();
    // 4 s passes the 3 s mark counted from this start alone, whatever the first one played.
    Play(4.0);
    EXPECT_EQ(Installs().size(), 4u);
    Stop(false);
    // Wipes the save file, so the next case is a first start again.
    std::filesystem::remove_all(data.Path());
    std::filesystem::create_directories(data.Path());
  }
}

TEST_F(GameAnalyticsTest, AdEventsCarryThePlacementThenTheirOwnParametersThenTheTime) {
  Start();
  // 1 s is short of the install's 3 s, so after the clear only the two ad events are recorded.
  Play(1.0);
  sent.clear();
  game->TrackAdAnalytics("ad-interstitial_fail", "main_screen", {{"fail_reason", std::string("no fill")}});
  game->TrackAdAnalytics("ad-interstitial_show", "main_screen");
  const auto amplitude = SentBy("Amplitude");
  ASSERT_EQ(amplitude.size(), 2u);
  const Json& fail = amplitude[0].parameters;
  std::vector<std::string> order;
  for (auto it = fail.begin(); it != fail.end(); ++it) order.push_back(it.key());
  EXPECT_EQ(order, (std::vector<std::string>{"placement", "fail_reason", "event_timestamp"}));
  EXPECT_EQ(fail["placement"], "main_screen");
  EXPECT_EQ(fail["fail_reason"], "no fill");
  // Without parameters of its own, the event has just the placement and the time.
  EXPECT_EQ(amplitude[1].parameters.size(), 2u);
  EXPECT_EQ(SentBy("Firebase")[0].parameters, fail) << "texts and the time all reach Firebase";
}

}  // namespace
