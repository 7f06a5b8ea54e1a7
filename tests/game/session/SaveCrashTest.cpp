// Kills a process that keeps saving every record of the game, a thousand times at random
// moments and with each of the signals that end a program (SIGKILL, SIGTERM, SIGINT, SIGHUP,
// SIGQUIT), and checks after every kill that each file is whole and holds either the values it
// held before or the values of the save that was running.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "game/session/LevelProgressData.h"
#include "shared/profile/UserData.h"
#include "shared/profile/UserInventory.h"
#include "shared/save/SaveTestSupport.h"
#include "shared/save/TestRecords.h"

using namespace QuorlinCommon::UserProfile;
using Game::Saves::Coins::LevelProgressData;
using QuorlinCommon::SaveSystem::DataContainer;
using SaveTests::AllKindsData;

namespace {

constexpr int KILLS = 1000;
// The signals that end a program by default; SIGQUIT would also dump a core, which is turned off.
const int SIGNALS[] = {SIGKILL, SIGTERM, SIGINT, SIGHUP, SIGQUIT};
const std::vector<std::string> FILES = {"UserInventory", "UserData", "LevelProgressData", "AllKindsData"};

// What save round r (from 1) puts into each record; sizes vary so a torn file would show.
void Fill(UserInventory& inventory, std::int32_t r) {
  auto& items = inventory.InventoryItems();
  items = {};
  items.Set("coins", r);
  items.Set("keys", r * 0.5);
  for (int i = 0; i < r % 7; ++i) items.Set("item_" + std::to_string(i), i);
}
void Fill(UserData& data, std::int32_t r) {
  data.Name = "Player " + std::to_string(r) + std::string(r % 13, 'x');
  data.Level = r;
  data.EquippedItemIds = {};
  data.EquippedItemIds.Set("current_item", "skin_" + std::to_string(r));
}
void Fill(LevelProgressData& progress, std::int32_t r) { progress.AddLevelNumber(r - progress.LevelNumber()); }
void Fill(AllKindsData& all, std::int32_t r) {
  all.Count = r;
  all.Stamp = std::int64_t{r} * 1000;
  all.Tags.assign(static_cast<std::size_t>(r % 5), "tag " + std::to_string(r));
  all.Stages = {};
  all.Stages.Set(r, SaveTests::Stage{r, r + 1});
}

void FillAll(DataContainer& c, std::int32_t r) {
  Fill(c.GetData<UserInventory>(), r);
  Fill(c.GetData<UserData>(), r);
  Fill(c.GetData<LevelProgressData>(), r);
  Fill(c.GetData<AllKindsData>(), r);
}

template <typename T>
std::string TextOf(std::int32_t r) {
  T record;
  record.InitDefaultData();
  if (r > 0) Fill(record, r);
  return record.SerializeData();
}

// The file's text for round r; round 0 stands for the defaults written at the first start.
std::string ExpectedText(const std::string& file, std::int32_t r) {
  if (file == "UserInventory") return TextOf<UserInventory>(r);
  if (file == "UserData") return TextOf<UserData>(r);
  if (file == "LevelProgressData") return TextOf<LevelProgressData>(r);
  return TextOf<AllKindsData>(r);
}

constexpr std::int32_t READY = 0;  // reported once the child has loaded everything

// The child: start the game's save container, then save round after round, reporting each
// finished round through the pipe. It runs until it is killed.
[[noreturn]] void RunSaver(const std::filesystem::path& folder, std::int32_t firstRound, int reportFd) {
  const rlimit noCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);
  for (int ending : SIGNALS) std::signal(ending, SIG_DFL);  // as a program starts, whatever the test runner set
  try {
    DataContainer c(Engine::PosixFileSystem::Shared(), folder);
    c.RegisterSaveable(std::make_shared<UserInventory>())
        .RegisterSaveable(std::make_shared<UserData>())
        .RegisterSaveable(std::make_shared<LevelProgressData>())
        .RegisterSaveable(std::make_shared<AllKindsData>());
    if (::write(reportFd, &READY, sizeof READY) != sizeof READY) ::_exit(4);
    for (std::int32_t r = firstRound;; ++r) {
      FillAll(c, r);
      c.Save();
      if (::write(reportFd, &r, sizeof r) != sizeof r) ::_exit(4);
    }
  } catch (...) {
    ::_exit(3);
  }
}

std::vector<std::int32_t> ReadReports(int fd) {
  std::vector<std::int32_t> rounds;
  std::int32_t r;
  while (::read(fd, &r, sizeof r) == sizeof r)
    if (r != READY) rounds.push_back(r);
  return rounds;
}

// Microseconds one save of every record takes here, to aim the kills at saves in progress.
long MicrosecondsPerSave(const std::filesystem::path& folder) {
  DataContainer c(Engine::PosixFileSystem::Shared(), folder);
  c.RegisterSaveable(std::make_shared<UserInventory>()).RegisterSaveable(std::make_shared<UserData>());
  c.RegisterSaveable(std::make_shared<LevelProgressData>()).RegisterSaveable(std::make_shared<AllKindsData>());
  auto start = std::chrono::steady_clock::now();
  for (std::int32_t r = 1; r <= 10; ++r) {
    FillAll(c, r);
    c.Save();
  }
  auto elapsed = std::chrono::steady_clock::now() - start;
  return std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count() / 10 + 1;
}

}  // namespace

TEST(SaveCrash, EveryFileIsWholeAndOldOrNewAfterAThousandKillsByEachEndingSignalAtRandomMoments) {
  SaveTestSupport::TempFolder temp;
  const std::filesystem::path folder = temp.Path() / "Saves";
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // Most kills come within two saves' time after the start-up has loaded everything; one in
  // ten comes at any moment from the fork on, so start-ups are killed too.
  const long perSave = MicrosecondsPerSave(temp.Path() / "calibration");
  std::uniform_int_distribution<long> delayMicroseconds(0, 2 * perSave);
  std::bernoulli_distribution killDuringStartUp(0.1);
  std::uniform_int_distribution<std::size_t> pickSignal(0, std::size(SIGNALS) - 1);
  std::map<int, int> killsDuringASave;  // by signal: kills that left a temporary file

  std::map<std::string, std::int32_t> held;  // the round each file held after the last kill
  std::int32_t nextRound = 1;
  int killsLeavingATemporary = 0, killsBetweenTwoFiles = 0, killsBeforeAnySave = 0;
  for (int kill = 0; kill < KILLS; ++kill) {
    int fds[2];
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      RunSaver(folder, nextRound, fds[1]);
    }
    ::close(fds[1]);
    if (!killDuringStartUp(random)) {
      std::int32_t ready = -1;
      ASSERT_EQ(::read(fds[0], &ready, sizeof ready), static_cast<ssize_t>(sizeof ready));
      ASSERT_EQ(ready, READY);
    }
    const int sent = SIGNALS[pickSignal(random)];
    ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
    ::kill(pid, sent);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sent)
        << "the saver did not end by signal " << sent << ", status " << status;
    const std::vector<std::int32_t> reports = ReadReports(fds[0]);
    ::close(fds[0]);

    // Before the first finished round a file holds what it held (or the defaults of a first
    // start) or the running round; afterwards the last finished round or the next one.
    std::set<std::int32_t> rounds;
    std::int32_t newest = nextRound - 1;
    bool sawOld = false, sawNew = false;
    for (const std::string& file : FILES) {
      const std::filesystem::path path = folder / (file + ".sav");
      if (!std::filesystem::exists(path)) {
        ASSERT_TRUE(held.find(file) == held.end() && reports.empty()) << file << " vanished at kill " << kill;
        continue;
      }
      std::vector<std::int32_t> allowed;
      if (reports.empty()) {
        allowed = {held.count(file) ? held[file] : 0, nextRound};
      } else {
        allowed = {reports.back(), reports.back() + 1};
      }
      const std::string text = SaveTestSupport::ReadText(path);
      std::optional<std::int32_t> found;
      for (std::int32_t r : allowed)
        if (text == ExpectedText(file, r)) found = r;
      ASSERT_TRUE(found) << file << " after kill " << kill << " holds neither round " << allowed[0] << " nor "
                         << allowed[1] << ":\n"
                         << text;
      held[file] = *found;
      newest = std::max(newest, *found);
      (*found == allowed[0] ? sawOld : sawNew) = true;
    }
    // A kill during the very first start-up may come before the folder exists.
    const std::vector<std::string> names =
        std::filesystem::exists(folder) ? SaveTestSupport::FolderNames(folder) : std::vector<std::string>{};
    for (const std::string& name : names) {
      ASSERT_EQ(name.find(".corrupt"), std::string::npos) << "a start found a torn file, kill " << kill;
      if (name.find(".tmp-") != std::string::npos) {
        ++killsLeavingATemporary;
        ++killsDuringASave[sent];
      }
    }
    killsBetweenTwoFiles += sawOld && sawNew ? 1 : 0;
    killsBeforeAnySave += reports.empty() ? 1 : 0;
    nextRound = std::max(newest, reports.empty() ? 0 : reports.back()) + 1;
  }
  std::printf("[   info   ] %d kills (%ld us per save), %d left a temporary file, %d fell between two files of one "
              "save, %d before any save finished; last round %d\n",
              KILLS, perSave, killsLeavingATemporary, killsBetweenTwoFiles, killsBeforeAnySave, nextRound - 1);
  // The kills must really have hit saves in progress, with every signal, or the test proved nothing.
  EXPECT_GT(killsLeavingATemporary, 0);
  for (int ending : SIGNALS) EXPECT_GT(killsDuringASave[ending], 0) << "no kill by signal " << ending << " hit a save";
  EXPECT_GT(killsBetweenTwoFiles, 0);

  // The next start cleans up and loads the last values without complaint.
  Engine::LogCapture log;
  DataContainer c(Engine::PosixFileSystem::Shared(), folder);
  c.RegisterSaveable(std::make_shared<UserInventory>()).RegisterSaveable(std::make_shared<UserData>());
  c.RegisterSaveable(std::make_shared<LevelProgressData>()).RegisterSaveable(std::make_shared<AllKindsData>());
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
  EXPECT_EQ(SaveTestSupport::FolderNames(folder),
            (std::vector<std::string>{"AllKindsData.sav", "LevelProgressData.sav", "UserData.sav", "UserInventory.sav"}));
  EXPECT_EQ(c.GetData<LevelProgressData>().LevelNumber(), held["LevelProgressData"]);
}
