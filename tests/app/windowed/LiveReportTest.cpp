// A window run's report file while the run plays: looked at after every frame, it is always a
// whole report, never behind the frame that added an event, at most a second of game time old,
// with the runner's place once it is on the track, and its events are the first ones of the
// run's final report.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "WindowedTestSupport.h"
#include "app/windowed/LiveReport.h"
#include "app/windowed/WindowedGame.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/ReplayFile.h"

namespace {

using namespace WindowedTest;

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int Count(const nlohmann::json& events, const std::string& name) {
  return static_cast<int>(
      std::count_if(events.begin(), events.end(), [&](const nlohmann::json& e) { return e["event"] == name; }));
}

// What the file held after one frame.
struct Look {
  double time = 0.0;
  long frame = 0;
  nlohmann::json report;  // discarded (is_discarded) when it was not a whole report
};

TEST(LiveReport, AfterEveryFrameTheFileHoldsTheWholeReportSoFar) {
  ScopedEnvironment driver("SDL_VIDEODRIVER", "offscreen");
  TempSaves folder("live-report");
  fs::create_directories(folder.path());
  const fs::path file = folder.path() / "report.json";

  App::WindowedOptions options;
  options.assetsRoot = kAssets;
  options.dataDir = folder.path() / "saves";
  options.level = 0;
  options.replay = Engine::ReplayFile::Load((kAssets / "replays" / "level1-win.json").string());
  options.frameRate = 0;
  options.liveReport = file.string();
  std::vector<Look> looks;
  options.afterFrame = [&](Game::Levels::LevelController*) {
    looks.push_back({Engine::Time::time(), Engine::Time::frameCount(), nlohmann::json::parse(Read(file), nullptr, false)});
  };
  App::WindowedResult result;
  try {
    result = App::RunWindowed(options);
  } catch (const App::NoWindowError& e) {
    GTEST_SKIP() << "No window can be made here: " << e.what();
  }
  ASSERT_TRUE(result.finished);
  const nlohmann::json final = nlohmann::json::parse(result.reportJson);
  const nlohmann::json& all = final["events"];
  ASSERT_GT(looks.size(), 600u) << "level 1 takes more than ten seconds";

  for (const Look& look : looks) {
    SCOPED_TRACE("frame " + std::to_string(look.frame));
    ASSERT_TRUE(look.report.is_object()) << "not a whole report";
    EXPECT_EQ(look.report["result"] == "victory", look.report["coinsCount"].is_number());
    EXPECT_EQ(look.report.contains("playerX"), Count(look.report["events"], "state") > 0) << "where the runner is";
    // At most a second of frames old, and no event of an earlier frame left out.
    const long written = look.report["frames"];
    EXPECT_LE(written, look.frame);
    EXPECT_GT(written, look.frame - 60);
    const nlohmann::json& events = look.report["events"];
    ASSERT_LE(events.size(), all.size());
    for (std::size_t i = 0; i < events.size(); ++i) ASSERT_EQ(events[i], all[i]) << "event " << i;
    for (std::size_t i = events.size(); i < all.size(); ++i)
      ASSERT_GE(all[i]["t"].get<double>(), look.time - 1e-6) << "left out: " << all[i].dump();
  }
  // The last frame opened the victory window: its look is the final report up to the shutdown's
  // own events (the scenes' unloads and the save).
  nlohmann::json upToShutdown = final;
  upToShutdown["events"].erase(upToShutdown["events"].begin() + static_cast<long>(looks.back().report["events"].size()),
                               upToShutdown["events"].end());
  EXPECT_EQ(looks.back().report, upToShutdown);
  EXPECT_EQ(final["events"].back()["event"], "save");
}

TEST(LiveReport, StandardOutputAndAnUnwritablePlaceGetNoneAndTheRunGoesOn) {
  ScopedEnvironment driver("SDL_VIDEODRIVER", "offscreen");
  TempSaves folder("live-report-none");
  fs::create_directories(folder.path());
  std::ofstream(folder.path() / "afile") << "not a folder";
  const struct Case {
    std::string target;
    int warnings;  // "Cannot keep the report ... up to date" lines
  } cases[] = {{"-", 0}, {(folder.path() / "afile" / "report.json").string(), 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    Engine::LogCapture log;
    App::WindowedOptions options;
    options.assetsRoot = kAssets;
    options.dataDir = folder.path() / "saves";
    options.level = 0;
    options.quitAfter = 2.0;
    options.frameRate = 0;
    options.liveReport = c.target;
    App::WindowedResult result;
    try {
      result = App::RunWindowed(options);
    } catch (const App::NoWindowError& e) {
      GTEST_SKIP() << "No window can be made here: " << e.what();
    }
    EXPECT_EQ(result.frames, 120);
    EXPECT_FALSE(fs::exists("-"));
    int warnings = 0;
    for (const auto& line : log.Lines())
      warnings += line.level == Engine::LogLevel::Warning && line.text.find("Cannot keep the report") != std::string::npos;
    EXPECT_EQ(warnings, c.warnings) << "a failed write is told once, not once a frame";
    EXPECT_EQ(nlohmann::json::parse(result.reportJson)["result"], "running");
  }
}

// `--report /dev/null` once turned the machine's /dev/null into a plain file: the copy renamed
// over the report replaced the device. Only a missing or regular file is replaced.
TEST(LiveReport, OnlyAMissingOrRegularFileIsReplacedByRenaming) {
  TempSaves folder("live-report-kinds");
  const fs::path dir = folder.path();
  fs::create_directories(dir / "folder");
  std::ofstream(dir / "regular.json") << "{}";
  fs::create_symlink(dir / "regular.json", dir / "link.json");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
  const struct {
    fs::path path;
    bool replaced;
  } cases[] = {
      {dir / "missing.json", true}, {dir / "regular.json", true}, {"/dev/null", false},
      {dir / "pipe", false},        {dir / "link.json", false},   {dir / "folder", false},
  };
  for (const auto& c : cases) EXPECT_EQ(App::LiveReport::MayRenameOver(c.path), c.replaced) << c.path;
}

}  // namespace
