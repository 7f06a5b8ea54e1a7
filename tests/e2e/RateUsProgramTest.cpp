// The rate-us example as a person plays it, in the real program: taps raise the saved level,
// ask for the prompt, give four stars and rate; the store page goes to a stand-in "xdg-open"
// first on PATH (never the desktop's). The rating, saved when the game loses focus, survives the
// program being killed outright, and the next start never shows the prompt again.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Where the example's controls are on the default 540 x 960 screen (the canvas at half scale).
struct Spot {
  float x, y;
};
constexpr Spot kLevelUp{270, 365}, kRateUs{270, 255}, kFourthStar{350, 470}, kRate{270, 365};

// A replay of taps, one every ten frames from frame 10, then `tail` events as they stand.
// (Written with a stream: GCC 12 warns wrongly about some chains of string additions.)
std::string Replay(const std::vector<Spot>& taps, const std::string& tail) {
  std::ostringstream events;
  long frame = 10;
  for (const Spot& s : taps) {
    if (frame > 10) events << ", ";
    events << "[" << frame << ", \"down\", " << s.x << ", " << s.y << "], [" << frame + 2 << ", \"up\", " << s.x << ", "
           << s.y << "]";
    frame += 10;
  }
  if (!tail.empty()) events << ", " << tail;
  return R"({"version": 1, "screen": {"width": 540, "height": 960}, "frameRate": 60, "pointer": [)" + events.str() + "]}";
}

int Lines(const fs::path& file) {
  int n = 0;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) n += !line.empty();
  return n;
}

TEST(RateUsProgram, FourStarsOpenTheStorePageOnceAndTheRatingOutlivesAKill) {
  E2e::TempFolder dir("rateus");
  const fs::path saves = dir.path() / "saves", opened = dir.path() / "opened.txt", bin = dir.path() / "bin";
  fs::create_directories(bin);
  {
    std::ofstream handler(bin / "xdg-open");
    handler << "#!/bin/sh\necho \"$1\" >> '" << opened.string() << "'\n";
  }
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  const char* path = std::getenv("PATH");
  const auto env = E2e::ProgramEnvironment({{"PATH", bin.string() + ":" + (path ? path : "/usr/bin:/bin")}});
  auto run = [&](const std::string& name, const std::string& replay) {
    std::ofstream(dir.path() / (name + ".json")) << replay;
    return std::vector<std::string>{STICKSTRIDE_PROGRAM, "--headless", "--scene", "RateUsExample", "--data-dir",
                                    saves.string(), "--replay", (dir.path() / (name + ".json")).string()};
  };
  const fs::path record = saves / "Saves" / "RateUsData.sav";

  // Three levels up, the prompt, four stars, rate; the game then loses focus (which saves) and
  // plays on until it is killed.
  {
    const std::string tail = R"([80, "focus", 0], [90, "focus", 1], [100000, "down", 10, 10])";
    E2e::ChildProcess first(run("first", Replay({kLevelUp, kLevelUp, kLevelUp, kRateUs, kFourthStar, kRate}, tail)),
                            env, (dir.path() / "first.log").string());
    ASSERT_TRUE(first.started());
    const auto until = std::chrono::steady_clock::now() + 60s;
    while (E2e::ReadAll(record).find("\"wasRated\": true") == std::string::npos && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(20ms);
    ASSERT_TRUE(first.Running()) << E2e::ReadAll(dir.path() / "first.log");
    ::kill(first.pid(), SIGKILL);
    const auto status = first.WaitStatus(10s);
    ASSERT_TRUE(status && WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL);
  }
  EXPECT_NE(E2e::ReadAll(record).find("\"wasRated\": true"), std::string::npos) << E2e::ReadAll(record);
  for (int i = 0; i < 100 && Lines(opened) == 0; ++i) std::this_thread::sleep_for(20ms);  // the handler runs apart
  EXPECT_EQ(E2e::ReadAll(opened), "https://store.stickstride.example.com/apps/stickstride\n");

  // The next start: the same taps. No prompt comes, so the tap where its rate button would be
  // lands on the level-up button under it: four more levels, and the store page is not opened.
  E2e::ChildProcess second(run("second", Replay({kLevelUp, kLevelUp, kLevelUp, kRateUs, kFourthStar, kRate}, "")), env,
                           (dir.path() / "second.log").string());
  ASSERT_TRUE(second.started());
  EXPECT_EQ(second.Wait(120s), 0) << E2e::ReadAll(dir.path() / "second.log");
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(Lines(opened), 1);
  EXPECT_NE(E2e::ReadAll(saves / "Saves" / "UserData.sav").find("\"Level\": 7"), std::string::npos)
      << E2e::ReadAll(saves / "Saves" / "UserData.sav");
  EXPECT_NE(E2e::ReadAll(record).find("\"wasRated\": true"), std::string::npos);
}

}  // namespace
