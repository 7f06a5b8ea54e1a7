// The quests' records across runs of the real program: a run that claims a daily task and ends
// normally, a restart that keeps the set and the claim, a run killed with SIGKILL (nothing of it
// is saved, and the files it found stay whole), and a run "two days later" (--clock) that draws
// exactly one new set and keeps the old one as the archive.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using E2e::ChildProcess;
using E2e::ProgramEnvironment;
using E2e::ReadAll;

const fs::path kProgram = STICKSTRIDE_PROGRAM;
const fs::path kAssets = fs::path(STICKSTRIDE_SOURCE_DIR) / "assets";
// The headless runs' wall clock starts at 2026-01-01T00:00:00Z unless told otherwise.
constexpr std::int64_t kHeadlessStart = 1767225600;

class QuestProgramTest : public ::testing::Test {
 protected:
  QuestProgramTest() {
    dir_ = fs::temp_directory_path() / ("stickstride-quest-runs-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::ofstream(dir_ / "still.json") << R"({"version": 1, "screen": {"width": 540, "height": 960}, "frameRate": 60, "pointer": []})";
  }
  ~QuestProgramTest() override { fs::remove_all(dir_); }

  std::vector<std::string> Run(const std::string& replay, std::vector<std::string> more) const {
    std::vector<std::string> args = {kProgram.string(), "--headless", "--level", "0", "--data-dir", (dir_ / "data").string(),
                                     "--replay", replay};
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }
  int RunToEnd(const std::vector<std::string>& args) {
    ChildProcess game(args, ProgramEnvironment({}), (dir_ / "program.log").string());
    EXPECT_TRUE(game.started());
    auto status = game.Wait(300s);
    EXPECT_TRUE(status) << Log();
    return status.value_or(-1);
  }
  nlohmann::json Daily() const { return nlohmann::json::parse(ReadAll(dir_ / "data" / "Saves" / "DailyQuestData.sav"), nullptr, false); }
  nlohmann::json Achievements() const {
    return nlohmann::json::parse(ReadAll(dir_ / "data" / "Saves" / "AchievementsData.sav"), nullptr, false);
  }
  std::string Log() const { return ReadAll(dir_ / "program.log"); }

  fs::path dir_;
};

}  // namespace

TEST_F(QuestProgramTest, QuestRecordsSurviveARestartAndAKillAndTwoDaysLaterBringOneNewSet) {
  // A day's play: the daily "Win 1 level" is done and claimed, the program ends normally.
  ASSERT_EQ(RunToEnd(Run((kAssets / "replays" / "quest-daily-claim.json").string(), {"--levels", "2"})), 0) << Log();
  const nlohmann::json played = Daily();
  ASSERT_TRUE(played.is_object());
  EXPECT_EQ(played["ActiveQuests"]["101"]["GettingReward"], true);
  const std::int64_t refresh = played["RefreshTime"];
  EXPECT_GT(refresh, kHeadlessStart);
  EXPECT_EQ(Achievements()["Achievements"]["1"]["Value"], 2);

  // A restart the same day: the set, its claim and the achievements are read back as they were.
  ASSERT_EQ(RunToEnd(Run((dir_ / "still.json").string(), {"--quit-after", "2"})), 0) << Log();
  EXPECT_EQ(Daily(), played);
  EXPECT_EQ(Achievements()["Achievements"]["1"]["Value"], 2);

  // Two days later, killed mid-run: the new set it drew is lost, the files it found stay whole.
  {
    ChildProcess game(Run((dir_ / "still.json").string(), {"--clock", "2026-01-03T00:00:00Z", "--quit-after", "100000"}),
                      ProgramEnvironment({}), (dir_ / "program.log").string());
    ASSERT_TRUE(game.started());
    std::this_thread::sleep_for(3s);
    kill(game.pid(), SIGKILL);
    auto status = game.WaitStatus(30s);
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL);
  }
  EXPECT_EQ(Daily(), played);

  // Two days later again, to the end: exactly one new set, the claimed one archived.
  ASSERT_EQ(RunToEnd(Run((dir_ / "still.json").string(), {"--clock", "2026-01-03T00:00:00Z", "--quit-after", "2"})), 0) << Log();
  const nlohmann::json later = Daily();
  EXPECT_EQ(later["ArchiveQuests"], played["ActiveQuests"]);
  EXPECT_EQ(later["GettingExtraReward"], false);
  const std::int64_t laterRefresh = later["RefreshTime"];
  EXPECT_GE(laterRefresh, kHeadlessStart + 3 * 86400);
  EXPECT_LE(laterRefresh, kHeadlessStart + 3 * 86400 + 3) << "counted from the refresh, not from the old expiry";
  EXPECT_EQ(later["ActiveQuests"].size(), 4u) << "three tasks and the map's type";
}

TEST_F(QuestProgramTest, TheQuestExampleSceneRunsHeadlessOnItsOwnDataAndAnUnknownSceneIsRefused) {
  ASSERT_EQ(RunToEnd({kProgram.string(), "--headless", "--scene", "QuestExample", "--clock", "2026-12-28T09:00:00Z",
                      "--quit-after", "1", "--data-dir", (dir_ / "data").string()}),
            0)
      << Log();
  const nlohmann::json daily = Daily();
  EXPECT_EQ(daily["RefreshTime"], 1798448400 + 300) << "the example's five-minute sets, from --clock";
  EXPECT_EQ(daily["ActiveQuests"].size(), 3u) << "two tasks and the map's type";
  EXPECT_TRUE(Achievements().is_object());

  EXPECT_EQ(RunToEnd({kProgram.string(), "--headless", "--scene", "Nope", "--quit-after", "1", "--data-dir",
                      (dir_ / "other").string()}),
            2)
      << "a scene the table of example scenes does not hold is a bad flag";
  EXPECT_NE(Log().find("--scene needs an example scene"), std::string::npos) << Log();
}
