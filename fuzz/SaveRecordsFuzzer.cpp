// Feeds arbitrary bytes to the loader of every saved record type. Besides never crashing, the
// loader must be stable: what it makes of any file, once written, reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "game/session/LevelProgressData.h"
#include "shared/profile/UserData.h"
#include "shared/profile/UserInventory.h"
#include "shared/profile/UserStats.h"

namespace {

template <typename T>
void LoadAndCheck(std::string_view bytes) {
  T record;
  record.InitDefaultData();
  record.DeserializeData(bytes);
  const std::string written = record.SerializeData();

  T again;
  again.InitDefaultData();
  QuorlinCommon::SaveSystem::ReadReport report = again.DeserializeData(written);
  if (!report.readable || report.issueCount != 0 || again.SerializeData() != written) {
    std::fprintf(stderr, "%s does not read back what it wrote:\n%s\n", std::string(T::TYPE.fullName).c_str(), written.c_str());
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  LoadAndCheck<QuorlinCommon::UserProfile::UserInventory>(bytes);
  LoadAndCheck<QuorlinCommon::UserProfile::UserData>(bytes);
  LoadAndCheck<QuorlinCommon::UserProfile::UserStats>(bytes);
  LoadAndCheck<Game::Saves::Coins::LevelProgressData>(bytes);
  return 0;
}
