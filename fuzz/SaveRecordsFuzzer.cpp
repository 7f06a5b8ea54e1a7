// Feeds arbitrary bytes to the loader of every saved record type. Besides never crashing, the
// loader must be stable: what it makes of any file, once written, reads back to the same text.
//
// An input whose first byte is 1 to 4 also goes through the save container on disk, with a
// small size limit, to reach what the file layer refuses:
//   1  the rest of the input is the wallet's file
//   2  a folder stands where the wallet's file belongs
//   3  a FIFO stands there (reading it must not block)
//   4  as 1, and the wallet then grows past the size limit before it is saved
// Whatever a save leaves in the file must load back cleanly, or be what was there before.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "FuzzFailure.h"
#include "engine/core/Log.h"
#include "engine/platform/PosixFileSystem.h"
#include "game/session/LevelProgressData.h"
#include "shared/profile/UserData.h"
#include "shared/profile/UserInventory.h"
#include "shared/profile/UserStats.h"
#include "shared/rateus/RateUsData.h"
#include "shared/save/DataContainer.h"

namespace {

using QuorlinCommon::SaveSystem::DataContainer;
using QuorlinCommon::UserProfile::UserInventory;

constexpr std::size_t kLimit = 256;  // small, so that inputs reach it

using Fuzz::Fail;

template <typename T>
void LoadAndCheck(std::string_view bytes) {
  T record;
  record.InitDefaultData();
  record.DeserializeData(bytes);
  const std::string written = record.SerializeData();

  T again;
  again.InitDefaultData();
  QuorlinCommon::SaveSystem::ReadReport report = again.DeserializeData(written);
  if (!report.readable || report.issueCount != 0 || again.SerializeData() != written)
    Fail(std::string(T::TYPE.fullName) + " does not read back what it wrote:\n" + written);
}

// A folder of this process's own, on memory where there is one: saves flush every file.
const std::filesystem::path& Scratch() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "stickstride-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) Fail("mkdtemp failed");
    std::atexit([] { std::filesystem::remove_all(Scratch()); });
    return std::filesystem::path(pattern);
  }();
  return folder;
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void PlaceFile(const std::filesystem::path& file, int mode, std::string_view rest) {
  std::filesystem::create_directories(file.parent_path());
  if (mode == 2) {
    std::filesystem::create_directories(file / "inside");
  } else if (mode == 3) {
    if (::mkfifo(file.c_str(), 0644) != 0) Fail("mkfifo failed");
  } else {
    std::ofstream(file, std::ios::binary) << rest;
  }
}

void SaveThroughContainer(int mode, std::string_view rest) {
  const std::filesystem::path folder = Scratch() / "Saves", file = folder / "UserInventory.sav";
  std::filesystem::remove_all(folder);
  PlaceFile(file, mode, rest);
  const auto kindBefore = std::filesystem::symlink_status(file).type();

  Engine::LogCapture quiet;  // the container's warnings are expected here
  DataContainer container(Engine::PosixFileSystem::Shared(), folder);
  container.SetMaxFileBytes(kLimit);
  UserInventory& wallet = container.RegisterSaveable(std::make_shared<UserInventory>()).GetData<UserInventory>();
  if (mode == 4)
    for (std::size_t i = 0; i < 4 + rest.size() % 16; ++i) wallet.InventoryItems().Set("item_" + std::to_string(i), 1.0);
  const std::string before = std::filesystem::is_regular_file(file) ? ReadText(file) : std::string();
  const bool saved = container.Save();

  if (mode == 2 || mode == 3) {
    if (saved || std::filesystem::symlink_status(file).type() != kindBefore) Fail("a save replaced a folder or a FIFO");
    return;
  }
  const std::string after = ReadText(file);
  if (saved != (after == wallet.SerializeData())) Fail("Save() said " + std::to_string(saved) + " but the file holds:\n" + after);
  if (after == before && !saved) return;  // kept as it was
  // A file the save wrote: the next start reads it back whole and without complaint.
  if (after.size() > kLimit) Fail("a save wrote a file larger than the reader takes");
  Engine::LogCapture log;
  DataContainer next(Engine::PosixFileSystem::Shared(), folder);
  next.SetMaxFileBytes(kLimit);
  if (next.RegisterSaveable(std::make_shared<UserInventory>()).GetData<UserInventory>().SerializeData() != after ||
      log.Count(Engine::LogLevel::Warning) != 0)
    Fail("a saved file does not load back:\n" + after);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  LoadAndCheck<QuorlinCommon::UserProfile::UserInventory>(bytes);
  LoadAndCheck<QuorlinCommon::UserProfile::UserData>(bytes);
  LoadAndCheck<QuorlinCommon::UserProfile::UserStats>(bytes);
  LoadAndCheck<Game::Saves::Coins::LevelProgressData>(bytes);
  LoadAndCheck<QuorlinCommon::RateUs::RateUsData>(bytes);
  if (size > 0 && data[0] >= 1 && data[0] <= 4) SaveThroughContainer(data[0], bytes.substr(1));
  return 0;
}
