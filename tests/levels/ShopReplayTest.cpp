// The shop in real play: level 1 is won, continue leads back to the main screen, the shop button
// opens the shop, the red look is bought with coins won in the level and worn at once, the shop
// closes, the day's task won in level 1 is claimed, and level 2 is won in the red look. The saves
// keep the look, and a new run on them starts in it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/headless/HeadlessGame.h"
#include "engine/input/ReplayFile.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerView.h"
#include "game/session/LevelController.h"

namespace {

namespace fs = std::filesystem;
const fs::path kAssets = fs::path(STICKSTRIDE_SOURCE_DIR) / "assets";

nlohmann::json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str());
}

}  // namespace

TEST(ShopReplay, ALookBoughtWithWonCoinsIsWornInTheNextLevelAndKeptInTheSaves) {
  const fs::path saves = fs::temp_directory_path() / ("stickstride-shop-" + std::to_string(::getpid()));
  fs::remove_all(saves);
  App::HeadlessOptions options;
  options.assetsRoot = kAssets;
  options.dataDir = saves;
  options.level = 0;
  options.levels = 2;
  options.replay = Engine::ReplayFile::Load((kAssets / "replays" / "shop-buy-equip.json").string());
  // The body's colour of each runner built, as it was last seen.
  std::vector<const void*> runners;
  std::vector<Engine::Color> bodies;
  options.afterFrame = [&](Game::Levels::LevelController* level) {
    auto* player = level ? level->playerController() : nullptr;
    auto* view = player ? player->View() : nullptr;
    Engine::Transform* torso = view ? view->transform().Find("Model/Torso") : nullptr;
    auto* renderer = torso ? torso->gameObject().GetComponent<Engine::MeshRenderer>() : nullptr;
    if (!renderer || !renderer->sharedMaterial()) return;
    if (runners.empty() || runners.back() != view) {
      runners.push_back(view);
      bodies.emplace_back();
    }
    bodies.back() = renderer->sharedMaterial()->GetColor("_Color");
  };
  const App::HeadlessResult result = App::RunHeadless(options);
  ASSERT_TRUE(result.finished);
  const nlohmann::json report = nlohmann::json::parse(result.reportJson);

  // In order: what the shop reports, the wallet's changes other than single coins, the level
  // starts and the quest wins.
  std::vector<std::string> shop;
  std::vector<double> bigChanges;
  int starts = 0, wins = 0;
  std::string wornAtSecondStart;
  std::string worn = "default_item";
  for (const auto& e : report["events"]) {
    if (e["event"] == "shop") {
      const auto& v = e["value"];
      shop.push_back(v["event"].get<std::string>() + " " + v["item"].get<std::string>() + " " +
                     std::to_string(static_cast<int>(v["coins"].get<double>())));
      if (v["event"] == "equip") worn = v["item"];
    }
    if (e["event"] == "wallet" && e["value"]["change"] != 1.0) bigChanges.push_back(e["value"]["change"]);
    if (e["event"] == "OnStartLevel" && ++starts == 2) wornAtSecondStart = worn;
    if (e["event"] == "quest" && e["value"]["event"] == "WinLevel") ++wins;
  }
  EXPECT_EQ(shop, (std::vector<std::string>{"open  70", "unlock runner_red 40", "equip runner_red 40", "close  40"}))
      << report["events"].dump();
  EXPECT_EQ(bigChanges, (std::vector<double>{56, -30, 50, 80})) << "level 1's scale, the look, the daily claim, level 2's scale";
  EXPECT_EQ(wornAtSecondStart, "runner_red");
  // Level 1's runner ran in the default blue; level 2's, built before the purchase, was dressed
  // in red when the look was equipped and ran in it; level 3's, built by the last continue, is
  // dressed in red as well.
  ASSERT_EQ(bodies.size(), 3u);
  EXPECT_LT(bodies[0].r, 0.5f);
  EXPECT_GT(bodies[0].b, 0.9f);
  for (std::size_t i = 1; i < bodies.size(); ++i) {
    EXPECT_GT(bodies[i].r, 0.9f) << i;
    EXPECT_LT(bodies[i].b, 0.5f) << i;
  }
  EXPECT_EQ(wins, 2);
  EXPECT_EQ(report["result"], "victory");
  EXPECT_EQ(report["wallet"], 190.0);

  const nlohmann::json data = ReadJson(saves / "Saves" / "UserData.sav");
  EXPECT_EQ(data["EquippedItemIds"]["runner"], "runner_red");
  const nlohmann::json inventory = ReadJson(saves / "Saves" / "UserInventory.sav");
  EXPECT_EQ(inventory["_inventoryItems"]["runner_red"], 1.0);
  EXPECT_EQ(inventory["_inventoryItems"]["coins"], 190.0);
  const nlohmann::json daily = ReadJson(saves / "Saves" / "DailyQuestData.sav");
  EXPECT_EQ(daily["ActiveQuests"]["101"]["GettingReward"], true);

  // A new run on those saves: the look is still the player's and still worn.
  App::HeadlessOptions again;
  again.assetsRoot = kAssets;
  again.dataDir = saves;
  again.quitAfter = 1;
  const App::HeadlessResult restarted = App::RunHeadless(again);
  EXPECT_FALSE(restarted.saveFailed);
  EXPECT_EQ(ReadJson(saves / "Saves" / "UserData.sav")["EquippedItemIds"]["runner"], "runner_red");
  fs::remove_all(saves);
}
