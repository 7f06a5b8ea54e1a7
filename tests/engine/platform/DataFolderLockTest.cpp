// One program per data folder: a second lock is refused while the first is held, by this
// process or another, and a lock left by a killed program never blocks.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/platform/DataFolderLock.h"

namespace {

using Engine::DataFolderLock;
using Outcome = Engine::DataFolderLock::Outcome;

class DataFolderLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/stickstride-lock-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  std::filesystem::path root_;
};

TEST_F(DataFolderLockTest, ASecondLockInTheSameProcessIsRefusedUntilTheFirstLetsGo) {
  // Neither "new" nor "data" exists yet, so Take has to create both levels before it can lock.
  const std::filesystem::path folder = root_ / "new" / "data";  // made by the lock
  DataFolderLock first, second;
  ASSERT_EQ(first.Take(folder), Outcome::Held) << first.message();
  EXPECT_TRUE(first.held());
  EXPECT_EQ(second.Take(folder), Outcome::InUse);
  EXPECT_FALSE(second.held());
  // Both locks live in this process, so the holder named in the refusal is the test's own process
  // id.
  EXPECT_EQ(second.message(), "The data folder \"" + folder.string() + "\" is in use by another running program (process " +
                                  std::to_string(::getpid()) + ")");
  first.Release();
  // The refused object is used again: a failed Take does not spoil it for a later try.
  EXPECT_EQ(second.Take(folder), Outcome::Held) << second.message();
}

TEST_F(DataFolderLockTest, AnotherProcessHoldingTheFolderIsNamedAndItsLockDiesWithIt) {
  // The child reports through this pipe once it has tried the lock. Without it the parent could
  // call Take first and get the folder itself.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child must not return from this block: it would go on as a second copy of the test and
  // remove the folder the parent still uses. It leaves by _exit or by being killed.
  if (child == 0) {
    ::close(ready[0]);
    DataFolderLock lock;
    const char held = lock.Take(root_) == Outcome::Held ? 'y' : 'n';
    if (::write(ready[1], &held, 1) != 1) ::_exit(3);
    // pause returns whenever a signal handler has run, hence the loop.
    for (;;) ::pause();  // holds the folder until it is killed
  }
  ::close(ready[1]);
  char held = 0;
  // Blocks until the child has reported. The parent has closed its own write end, so a child that
  // died early gives 0 bytes here instead of a wait without end.
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  ::close(ready[0]);
  ASSERT_EQ(held, 'y');

  DataFolderLock lock;
  EXPECT_EQ(lock.Take(root_), Outcome::InUse);
  EXPECT_NE(lock.message().find("(process " + std::to_string(child) + ")"), std::string::npos) << lock.message();

  ::kill(child, SIGKILL);
  int status = 0;
  // Once waitpid returns, the child has ended and the kernel has closed its files, so the next
  // Take cannot race with a dying process.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(std::filesystem::exists(root_ / ".lock")) << "the killed program left its lock file";
  // The lock file is still there, yet Take succeeds: the file's presence alone does not mean the
  // folder is held.
  EXPECT_EQ(lock.Take(root_), Outcome::Held) << lock.message();
}

// Whatever stands where the lock belongs is reported at once, without waiting or blocking.
TEST_F(DataFolderLockTest, ALockThatCannotBeMadeIsReportedWithItsCause) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path& folder)> place;
    std::string message;  // after "Cannot lock the data folder \"<folder>\""
  };
  const Case cases[] = {
      {"the data folder is a file", [](const auto& f) { std::ofstream(f) << "x"; }, ": it is a file, not a folder"},
      {"a folder named like the lock", [](const auto& f) { std::filesystem::create_directories(f / ".lock"); },
       ": \"FOLDER/.lock\" cannot be opened (Is a directory)"},
      {"a FIFO named like the lock",
       [](const auto& f) {
         // mkfifo does not create parent folders, so the data folder has to be there first.
         std::filesystem::create_directories(f);
         ASSERT_EQ(::mkfifo((f / ".lock").c_str(), 0644), 0);
       },
       ": \"FOLDER/.lock\" cannot be opened (it is a named pipe (FIFO), not a regular file)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path folder = root_ / c.name;
    c.place(folder);
    std::string message = c.message;
    // The folder is known only at run time, so its path is put in for the placeholder. The first
    // case has no placeholder and keeps its text.
    if (auto at = message.find("FOLDER"); at != std::string::npos) message.replace(at, 6, folder.string());
    DataFolderLock lock;
    EXPECT_EQ(lock.Take(folder), Outcome::Unavailable);
    EXPECT_FALSE(lock.held());
    EXPECT_EQ(lock.message(), "Cannot lock the data folder \"" + folder.string() + "\"" + message);
  }
}

}  // namespace
