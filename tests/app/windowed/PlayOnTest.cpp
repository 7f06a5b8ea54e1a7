// Playing on after a level's end, as a window run does for a person: the same level after a
// loss, the next one after a victory, each waiting for a press, with the report starting over.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "WindowedTestSupport.h"
#include "app/run/GameRun.h"
#include "app/headless/HeadlessGame.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ReplayPointerSource.h"
#include "engine/input/Screen.h"
#include "engine/scene/Runtime.h"

namespace {

using namespace WindowedTest;

struct PlayOnCase {
  int level;
  const char* replay;
  const char* result;
  int next;
};

void PrintTo(const PlayOnCase& c, std::ostream* os) { *os << c.replay << " from level " << c.level; }

class PlayOn : public ::testing::TestWithParam<PlayOnCase> {};

TEST_P(PlayOn, BuildsTheLevelToPlayNextAndWaitsForAPress) {
  const PlayOnCase& c = GetParam();
  TempSaves saves("playon");
  Engine::Runtime runtime;
  Engine::PersistentDataPath::SetOverride(saves.path());
  runtime.loop().SetSimulatedClock(std::make_shared<Engine::SimulatedClock>());
  auto replay = Engine::ReplayFile::Load((kAssets / "replays" / (std::string(c.replay) + ".json")).string());
  runtime.Module<Engine::InputSystem>().SetSource(std::make_shared<Engine::ReplayPointerSource>(replay));

  App::GameRun run(runtime, kAssets, c.level);
  EXPECT_EQ(run.report().level, std::max(c.level, 0)) << "the level built, also from a save below the list";
  while (!run.ended() && Engine::Time::time() < 240.0f) {
    runtime.loop().Frame(App::kFrameTime);
    run.Poll();
  }
  ASSERT_TRUE(run.ended());
  EXPECT_EQ(run.report().result, c.result);
  const std::size_t before = run.report().events().size();

  run.PlayOn();
  EXPECT_FALSE(run.ended());
  EXPECT_EQ(run.report().level, c.next);
  EXPECT_EQ(run.report().result, "running");
  EXPECT_FALSE(run.report().coinsCount);
  // Two more seconds without a press: the new level stays where it was built.
  for (int i = 0; i < 120; ++i) {
    runtime.loop().Frame(App::kFrameTime);
    run.Poll();
  }
  std::vector<std::string> after;
  for (std::size_t i = before; i < run.report().events().size(); ++i) {
    const auto& e = run.report().events()[i];
    after.push_back(e["event"].get<std::string>() + ":" + e["value"].dump());
  }
  ASSERT_GE(after.size(), 2u);
  EXPECT_EQ(after[0], "level:" + std::to_string(c.next));
  EXPECT_EQ(after[1], "state:\"Idle\"");
  EXPECT_EQ(std::count(after.begin(), after.end(), "OnStartLevel:null"), 0);

  auto report = nlohmann::json::parse(run.Finish());
  EXPECT_EQ(report["level"], c.next);
  EXPECT_FALSE(report.contains("playerX"));
}

INSTANTIATE_TEST_SUITE_P(Levels, PlayOn,
                         ::testing::Values(PlayOnCase{0, "level1-lose", "loss", 0}, PlayOnCase{0, "level1-win", "victory", 1},
                                           // a damaged save below the list builds and continues from the first
                                           PlayOnCase{-2, "level1-lose", "loss", 0},
                                           PlayOnCase{-2, "level1-win", "victory", 1}),
                         [](const auto& info) {
                           return std::string(info.param.result == std::string("loss") ? "AfterALoss" : "AfterAVictory") +
                                  (info.param.level < 0 ? "FromANegativeSave" : "");
                         });

}  // namespace
