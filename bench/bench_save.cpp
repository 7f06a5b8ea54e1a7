// Saving and loading the game's records: Save() of every registered record (each file
// written through a temporary file, fsync and rename), a Save() with nothing changed (each file
// read back and left as it is) and the loading done at start-up.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/PosixFileSystem.h"
#include "game/session/LevelProgressData.h"
#include "shared/profile/UserData.h"
#include "shared/profile/UserInventory.h"
#include "shared/save/DataContainer.h"

using namespace QuorlinCommon::UserProfile;
using Game::Saves::Coins::LevelProgressData;
using QuorlinCommon::SaveSystem::DataContainer;

namespace {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "stickstride-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path = pattern;
  }
  ~TempFolder() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

// The records of a player some way into the game: a wallet, 30 owned items, 3 equipped slots.
void RegisterAll(DataContainer& c) {
  c.RegisterSaveable(std::make_shared<UserInventory>())
      .RegisterSaveable(std::make_shared<UserData>())
      .RegisterSaveable(std::make_shared<LevelProgressData>());
}

void Play(DataContainer& c) {
  auto& items = c.GetData<UserInventory>().InventoryItems();
  items.Set("coins", 12345.0);
  items.Set("keys", 3.0);
  for (int i = 0; i < 30; ++i) items.Set("skin_" + std::to_string(i), 1.0);
  auto& data = c.GetData<UserData>();
  for (const char* slot : {"current_item", "hat", "stick"}) data.EquippedItemIds.Set(slot, std::string(slot) + "_7");
  c.GetData<LevelProgressData>().AddLevelNumber(41);
}

void BM_SaveAllRecords(benchmark::State& state) {
  TempFolder temp;
  DataContainer c(Engine::PosixFileSystem::Shared(), temp.path / "Saves");
  RegisterAll(c);
  Play(c);
  double coins = 0;
  for (auto _ : state) {
    // Every record changes, so that every file is written.
    c.GetData<UserInventory>().InventoryItems().Set("coins", ++coins);
    c.GetData<UserData>().EquippedItemIds.Set("hat", "hat_" + std::to_string(static_cast<int>(coins)));
    c.GetData<LevelProgressData>().AddLevelNumber(1);
    c.Save();
  }
}
BENCHMARK(BM_SaveAllRecords)->Unit(benchmark::kMillisecond);

// A focus loss or a quit with nothing changed since the last save.
void BM_SaveWithNothingChanged(benchmark::State& state) {
  TempFolder temp;
  DataContainer c(Engine::PosixFileSystem::Shared(), temp.path / "Saves");
  RegisterAll(c);
  Play(c);
  c.Save();
  for (auto _ : state) benchmark::DoNotOptimize(c.Save());
}
BENCHMARK(BM_SaveWithNothingChanged)->Unit(benchmark::kMicrosecond);

void BM_LoadAllRecordsAtStartUp(benchmark::State& state) {
  TempFolder temp;
  {
    DataContainer c(Engine::PosixFileSystem::Shared(), temp.path / "Saves");
    RegisterAll(c);
    Play(c);
    c.Save();
  }
  for (auto _ : state) {
    DataContainer c(Engine::PosixFileSystem::Shared(), temp.path / "Saves");
    RegisterAll(c);
    benchmark::DoNotOptimize(c.GetData<LevelProgressData>().LevelNumber());
  }
}
BENCHMARK(BM_LoadAllRecordsAtStartUp)->Unit(benchmark::kMicrosecond);

// The text work of a save without the file system: what Save() costs besides fsync.
void BM_SerializeAllRecords(benchmark::State& state) {
  TempFolder temp;
  DataContainer c(Engine::PosixFileSystem::Shared(), temp.path / "Saves");
  RegisterAll(c);
  Play(c);
  for (auto _ : state) {
    benchmark::DoNotOptimize(c.GetData<UserInventory>().SerializeData());
    benchmark::DoNotOptimize(c.GetData<UserData>().SerializeData());
    benchmark::DoNotOptimize(c.GetData<LevelProgressData>().SerializeData());
  }
}
BENCHMARK(BM_SerializeAllRecords)->Unit(benchmark::kMicrosecond);

// Reading an inventory of N entries: how loading grows with the size of a map.
void BM_ReadInventoryOfN(benchmark::State& state) {
  UserInventory inventory;
  for (int i = 0; i < state.range(0); ++i) inventory.InventoryItems().Set("item_" + std::to_string(i), i);
  const std::string text = inventory.SerializeData();
  for (auto _ : state) {
    UserInventory loaded;
    loaded.InitDefaultData();
    benchmark::DoNotOptimize(loaded.DeserializeData(text));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadInventoryOfN)->RangeMultiplier(10)->Range(10, 10000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
