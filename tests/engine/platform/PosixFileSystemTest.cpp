// Folders the file layer makes wait for the storage device only when something under them must:
// the first flush of a folder at or below a new one also flushes the folder its name lives in.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/PosixFileSystem.h"

namespace {

namespace fs = std::filesystem;

class PosixFileSystemTest : public ::testing::Test {
 protected:
  PosixFileSystemTest() {
    std::string pattern = (fs::temp_directory_path() / "stickstride-files-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
  }
  ~PosixFileSystemTest() override { fs::remove_all(root_); }

  // The folders under this test's root still waiting for the device.
  std::vector<fs::path> Awaiting() const {
    std::vector<fs::path> mine;
    for (const fs::path& p : Engine::PosixFileSystem::FoldersAwaitingSync())
      if (p.string().rfind(root_.string() + "/", 0) == 0) mine.push_back(p);
    return mine;
  }

  fs::path root_;
  Engine::PosixFileSystem files_;
};

}  // namespace

TEST_F(PosixFileSystemTest, NewFoldersReachTheDeviceWithTheFirstFlushAtOrBelowThem) {
  const fs::path data = root_ / "data", saves = data / "Saves", side = root_ / "side", other = side / "other";
  fs::create_directories(side);  // made by someone else: not the layer's to flush
  ASSERT_TRUE(files_.CreateDirectories(saves));
  ASSERT_TRUE(files_.CreateDirectories(other));
  ASSERT_TRUE(files_.CreateDirectories(saves)) << "there already";
  EXPECT_TRUE(fs::is_directory(saves));
  EXPECT_EQ(Awaiting(), (std::vector<fs::path>{data, saves, other}));

  // A save in Saves: the names of Saves (in data) and of data (in the root) are flushed with it.
  ASSERT_TRUE(files_.SyncDirectory(saves));
  EXPECT_EQ(Awaiting(), std::vector<fs::path>{other});
  ASSERT_TRUE(files_.SyncDirectory(data));
  EXPECT_EQ(Awaiting(), std::vector<fs::path>{other}) << "a flush beside a new folder leaves it waiting";
  // The folder that holds its name.
  ASSERT_TRUE(files_.SyncDirectory(side));
  EXPECT_EQ(Awaiting(), std::vector<fs::path>{});
}

TEST_F(PosixFileSystemTest, AFlushThatFailsLeavesTheNewFoldersWaiting) {
  const fs::path gone = root_ / "made" / "gone";
  ASSERT_TRUE(files_.CreateDirectories(gone));
  fs::remove(gone);
  EXPECT_EQ(files_.SyncDirectory(gone).error, ENOENT);
  EXPECT_EQ(Awaiting(), (std::vector<fs::path>{root_ / "made", gone}));
}
