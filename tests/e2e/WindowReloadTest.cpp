// F5 in a real window (Xvfb, xdotool's keyboard): the game plays level 1 from a copy of the
// assets; the test adds a pickup to that copy's level file and presses F5, and the level on show
// is rebuilt with one more object, the player's wallet and saved level as they were and the main
// screen up. Then the file is broken and F5 pressed again: the error is logged, and the old level
// stays and is played. What the run wrote stays in e2e-output/reload-*.
#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <optional>
#include <regex>
#include <string>

#include <nlohmann/json.hpp>

#include "ChildProcess.h"
#include "RunWatch.h"
#include "TempFolder.h"
#include "XServer.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using E2e::ChildProcess;
using E2e::ReadAll;
using E2e::RunWatch;
using nlohmann::json;

const fs::path kWindowProgram = STICKSTRIDE_WINDOW_PROGRAM;
const fs::path kOutput = STICKSTRIDE_E2E_OUTPUT;
const fs::path kAssets = fs::path(STICKSTRIDE_SOURCE_DIR) / "assets";

// The object counts the game logged for its rebuilds, in order.
std::vector<int> Rebuilds(const fs::path& log) {
  static const std::regex line(R"(F5: level "Level1" rebuilt from its file \((\d+) objects\))");
  std::vector<int> counts;
  const std::string text = ReadAll(log);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it)
    counts.push_back(std::stoi((*it)[1]));
  return counts;
}

// Waits until the log holds `count` rebuilds, or the deadline passes.
bool WaitForRebuilds(const fs::path& log, std::size_t count, std::chrono::milliseconds deadline) {
  const auto until = std::chrono::steady_clock::now() + deadline;
  while (Rebuilds(log).size() < count) {
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(50ms);
  }
  return true;
}

bool WaitForLog(const fs::path& log, const std::string& part, std::chrono::milliseconds deadline) {
  const auto until = std::chrono::steady_clock::now() + deadline;
  while (ReadAll(log).find(part) == std::string::npos) {
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(50ms);
  }
  return true;
}

int Count(const json& events, const std::string& name) {
  int n = 0;
  for (const json& e : events) n += e["event"] == name ? 1 : 0;
  return n;
}

void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::trunc) << text; }

TEST(WindowReload, F5RebuildsTheLevelFromItsEditedFileAndABrokenEditKeepsTheOldOne) {
  auto xvfb = E2e::FindOnPath("Xvfb");
  if (!xvfb) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
  auto xdotoolPath = E2e::FindOnPath("xdotool");
  if (!xdotoolPath) GTEST_SKIP() << "xdotool is not installed (scripts/setup installs it)";
  fs::create_directories(kOutput);
  const fs::path report = kOutput / "reload-report.json", log = kOutput / "reload-program.log";
  for (const fs::path& stale : {report, log, kOutput / "reload-xdotool.log", kOutput / "reload-xvfb.log"})
    fs::remove(stale);

  // The designer's copy of the assets, which the game reads and the test edits.
  E2e::TempFolder user("reload-user");
  const fs::path assets = user.path() / "assets";
  fs::copy(kAssets, assets, fs::copy_options::recursive);
  const fs::path levelFile = assets / "levels" / "Level1.json";
  const std::string original = ReadAll(levelFile);

  E2e::Xvfb server(*xvfb, kOutput / "reload-xvfb.log");
  ASSERT_FALSE(server.display().empty()) << "Xvfb did not start: " << ReadAll(kOutput / "reload-xvfb.log");
  const auto env = E2e::ProgramEnvironment({{"DISPLAY", server.display()},
                                            {"WAYLAND_DISPLAY", ""},
                                            {"SDL_VIDEODRIVER", ""},
                                            {"STICKSTRIDE_ASSETS", assets.string()},
                                            {"HOME", (user.path() / "home").string()}});
  const E2e::Xdotool xdotool(*xdotoolPath, env, kOutput / "reload-xdotool.log");
  ChildProcess game({kWindowProgram.string(), "--window", "540x960", "--report", report.string(), "--data-dir",
                     (user.path() / "saves").string()},
                    env, log.string());
  ASSERT_TRUE(game.started());
  RunWatch run(game, report, log);
  const std::string window = xdotool.WaitForWindow("^Stickstride$", 60s);
  ASSERT_FALSE(window.empty()) << "no Stickstride window appeared: " << ReadAll(log);
  ASSERT_EQ(xdotool.Run({"windowfocus", "--sync", window}, 10s), 0);
  ASSERT_TRUE(run.WaitForEvent("windows", [](const json& v) { return v == json::array({"MainScreen"}); }, 90s));
  auto pressF5 = [&] { ASSERT_EQ(xdotool.Run({"windowfocus", "--sync", window, "key", "F5"}, 10s), 0); };

  // F5 on the file as it was: the same level again.
  pressF5();
  ASSERT_TRUE(WaitForRebuilds(log, 1, 60s)) << ReadAll(log);
  const int before = Rebuilds(log)[0];

  // One more pickup ahead of the runner: the level on show has one more object.
  std::string edited = original;
  const std::string anchor = R"({"name": "Spawn", "position": [0, 0, 0]},)";
  ASSERT_NE(edited.find(anchor), std::string::npos) << "level 1 has no Spawn entry to put a pickup after";
  edited.insert(edited.find(anchor) + anchor.size(),
                "\n    {\"template\": \"Track/Pickup\", \"name\": \"AddedPickup\", \"position\": [0, 0, 5]},");
  Write(levelFile, edited);
  const json beforeEdit = run.Report();
  pressF5();
  ASSERT_TRUE(WaitForRebuilds(log, 2, 60s)) << ReadAll(log);
  EXPECT_GT(Rebuilds(log)[1], before) << "the added pickup is on the track";
  ASSERT_TRUE(run.WaitUntil("the rebuilt level in the report", [&](const json& r) {
    return Count(r["events"], "level") >= Count(beforeEdit["events"], "level") + 1;
  }, 30s));
  const json afterEdit = run.Report();
  EXPECT_EQ(afterEdit["level"], 0) << "the saved level is the same";
  EXPECT_EQ(afterEdit["wallet"], beforeEdit["wallet"]) << "the wallet is untouched";
  EXPECT_EQ(Count(afterEdit["events"], "wallet"), Count(beforeEdit["events"], "wallet"));

  // A broken file: the error is logged, no rebuild, and the level on show is still played.
  Write(levelFile, "{\"name\": \"Level1\", \"children\": [");
  pressF5();
  ASSERT_TRUE(WaitForLog(log, "F5: the level \"Level1\" does not validate; the one on show stays", 60s)) << ReadAll(log);
  EXPECT_NE(ReadAll(log).find("levels/Level1.json"), std::string::npos) << "the error names the file";
  EXPECT_EQ(Rebuilds(log).size(), 2u);
  const long frames = run.Report()["frames"];
  ASSERT_EQ(xdotool.Run({"mousemove", "--window", window, "270", "660", "sleep", "0.1", "mousedown", "1", "sleep",
                         "0.1", "mouseup", "1"},
                        10s),
            0);
  ASSERT_TRUE(run.WaitForEvent("state", [](const json& v) { return v == "Walk"; }, 30s, afterEdit["events"].size()))
      << "the old level did not start";
  EXPECT_GT(run.Report()["frames"].get<long>(), frames);
  EXPECT_EQ(ReadAll(log).find("AddressSanitizer"), std::string::npos) << ReadAll(log);

  ASSERT_EQ(kill(game.pid(), SIGTERM), 0);
  EXPECT_EQ(game.Wait(60s), 128 + SIGTERM) << ReadAll(log);
}

}  // namespace
