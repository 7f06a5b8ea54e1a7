// The screens around a level: the UI scene's start, the HUD's coin counter, the main screen's
// buttons, and the end of a level in the victory and lose windows, over the real session.
#include "ui/screens/ScreensFixture.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/data/MemoryAssetFiles.h"
#include "engine/ui/SpriteAtlas.h"

using namespace ScreensTest;

namespace {

class ScreensTest : public ScreensFixture {
 protected:
  /// Levels whose coin lies at z = 3 (and, given, more coins) before `end` at z = 6.
  void PutLevels(const std::string& end, const std::vector<std::vector<float>>& coins) {
    for (std::size_t i = 0; i < coins.size(); ++i) {
      std::vector<std::string> track;
      for (float z : coins[i]) track.push_back(Coin(z));
      track.push_back(Zone(end, 6.0f));
      Put("levels/Level" + std::to_string(i) + ".json", LevelJson(track));
    }
    UseLevels(static_cast<int>(coins.size()));
  }
  /// Presses on the play field and plays until the window of the level's end is open.
  template <typename TView>
  void PlayUntilShown() {
    Press();
    ASSERT_TRUE(SimulateUntil([&] { return Shown<TView>(); }, 20.0f));
  }
};

}  // namespace

TEST_F(ScreensTest, TheUiSceneStartsOnTheMainScreenWithTheCoinCounterDrawn) {
  PutLevels("FinishZone", {{3.0f}});
  Compose();
  Profile().TryUpdateWallet("coins", 7);
  Session();
  Engine::LogCapture log;
  ComposeUi();
  Simulate(0.02f);  // the UI scene controller starts
  EXPECT_EQ(Stack(), (std::vector<std::string>{"MainScreen"}));
  EXPECT_TRUE(Shown<UI::Windows::MainScreenWindowView>());
  EXPECT_EQ(HudText(), "7");
  // No atlas has the coins' icon: the counter shows the blank placeholder.
  const Engine::Ui::Sprite& icon = hudView_->resourceWidgetView->icon->sprite();
  EXPECT_TRUE(icon.texture.empty());
  EXPECT_EQ(icon.rect, (Engine::Ui::Rect{0.0f, 0.0f, 100.0f, 100.0f}));
  EXPECT_EQ(icon.pivot, Engine::Vector2(0.5f, 0.5f));
  EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "Version check failed")) << "both versions read at start";
}

TEST_F(ScreensTest, TheCoinCounterFollowsTheWalletAsAWholeNumber) {
  PutLevels("FinishZone", {{3.0f}});
  ComposeAll();
  struct Case {
    double balance;
    const char* shown;
  };
  for (Case c : {Case{0.0, "0"}, Case{2.5, "3"}, Case{3.5, "4"}, Case{0.49, "0"}, Case{3.4, "3"}, Case{3.6, "4"},
                 Case{1234567.5, "1234568"}, Case{5e9, "5000000000"}}) {
    SCOPED_TRACE(c.balance);
    Profile().ResetWallet("coins");
    Profile().TryUpdateWallet("coins", c.balance);
    EXPECT_EQ(HudText(), c.shown);
  }
  // Another currency changing redraws the coins' balance, not the other one.
  Profile().TryUpdateWallet("keys", 99);
  EXPECT_EQ(HudText(), "5000000000");
}

TEST_F(ScreensTest, ACoinCreditedDuringPlayUpdatesTheCounterAtOnce) {
  PutLevels("FinishZone", {{3.0f}});
  ComposeAll();
  Press();
  // The coin at z = 3 is worth 2; its icon arrives at once in this scene.
  ASSERT_TRUE(SimulateUntil([&] { return Wallet() == 2.0; }, 5.0f));
  EXPECT_EQ(HudText(), "2");
}

TEST_F(ScreensTest, TheCoinsIconComesFromTheFirstAtlasThatHasIt) {
  files_->Set("textures/ui/Main.json", R"({"texture": "textures/ui/Main.png", "size": [256, 256],
      "sprites": [{"name": "coins_icon", "rect": [0, 0, 64, 64]}]})");
  PutLevels("FinishZone", {{3.0f}});
  atlases_.atlases.emplace_back("ui/Main", store_.Load<const Engine::Ui::SpriteAtlas>("ui/Main"));
  ComposeAll();
  const Engine::Ui::Sprite& icon = hudView_->resourceWidgetView->icon->sprite();
  EXPECT_EQ(icon.name, "coins_icon");
  EXPECT_EQ(icon.texture, "textures/ui/Main.png");
}

TEST_F(ScreensTest, AWinOpensTheVictoryWindowWithItsNumbersAndContinueGoesToTheNextLevelOnce) {
  PutLevels("FinishZone", {{3.0f}, {2.0f, 3.0f, 4.0f}});
  ComposeAll();
  // The first press starts the level: the main screen makes way for the game screen.
  Press();
  EXPECT_EQ(Stack(), (std::vector<std::string>{"GameScreen"}));
  EXPECT_FALSE(Shown<UI::Windows::MainScreenWindowView>());
  EXPECT_TRUE(Shown<UI::Windows::GameScreenWindowView>());

  // The level is won: the victory window shows the record's numbers and the HUD goes.
  ASSERT_TRUE(SimulateUntil([&] { return Shown<UI::Windows::VictoryWindowView>(); }, 20.0f));
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Victory"}));
  EXPECT_FALSE(Shown<UI::Windows::GameScreenWindowView>());
  EXPECT_FALSE(HudShown());
  auto* victory = View<UI::Windows::VictoryWindowView>();
  const std::string firstCoins = victory->coinsText->text();
  EXPECT_EQ(firstCoins, std::to_string(levelReward_.RewardData.Count));
  EXPECT_EQ(victory->multiplierText->text(), "X" + std::to_string(levelReward_.Multiplier));
  EXPECT_GT(levelReward_.RewardData.Count, 0);

  // Continue: the next level, exactly once, and the main screen again with the HUD.
  int updates = 0;
  Progress().SubscribeLevelNumberUpdate([&] { ++updates; });
  Click(victory->continueBtn);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(Progress().LevelNumber(), 1);
  EXPECT_EQ(LevelName(), "Level1");
  EXPECT_EQ(Stack(), (std::vector<std::string>{"MainScreen"}));
  EXPECT_FALSE(Shown<UI::Windows::VictoryWindowView>());
  EXPECT_TRUE(Shown<UI::Windows::MainScreenWindowView>());
  EXPECT_TRUE(HudShown());

  // The second win refills the labels with its own numbers.
  PlayUntilShown<UI::Windows::VictoryWindowView>();
  EXPECT_EQ(View<UI::Windows::VictoryWindowView>(), victory) << "the same window, reused";
  EXPECT_EQ(victory->coinsText->text(), std::to_string(levelReward_.RewardData.Count));
  EXPECT_NE(victory->coinsText->text(), firstCoins);
  EXPECT_EQ(victory->multiplierText->text(), "X" + std::to_string(levelReward_.Multiplier));
}

TEST_F(ScreensTest, ALossOpensTheLoseWindowAndRestartRebuildsTheLevelOnTheMainScreen) {
  PutLevels("DeadZone", {{3.0f}});
  ComposeAll();
  int restarts = 0;
  Session().OnRestartLevel.Join([&] { ++restarts; });
  PlayUntilShown<UI::Windows::LoseWindowView>();
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Lose"}));
  EXPECT_FALSE(HudShown());
  auto* lose = View<UI::Windows::LoseWindowView>();

  // Restart: the window closes, the main screen opens (a modal open over nothing), the level
  // is built again.
  Click(lose->restartButton);
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"MainScreen"}));
  EXPECT_TRUE(Shown<UI::Windows::MainScreenWindowView>());
  EXPECT_FALSE(Shown<UI::Windows::LoseWindowView>());
  EXPECT_TRUE(HudShown());
  EXPECT_EQ(Progress().LevelNumber(), 0);

  // Lose again: the same window object, and the HUD hidden again.
  PlayUntilShown<UI::Windows::LoseWindowView>();
  EXPECT_EQ(View<UI::Windows::LoseWindowView>(), lose);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Lose"}));
  EXPECT_FALSE(HudShown());
}

TEST_F(ScreensTest, TheMainScreensButtons) {
  PutLevels("FinishZone", {{3.0f}});
  ComposeAll();
  auto* main = View<UI::Windows::MainScreenWindowView>();
  Engine::Transform& panel = main->settingsPanel->transform();

  // Two quick presses on settings: the state ends where it started, the panel at the second
  // press's target (shut), the first animation stopped.
  Click(main->settingsButton);
  Simulate(0.1f);
  EXPECT_GT(panel.localScale().x, 0.0f) << "the panel slides open";
  Click(main->settingsButton);
  EXPECT_FALSE(ResolveUi<UI::Windows::MainScreenWindowModel>().IsSettingsPanelOpen);
  Simulate(0.4f);
  EXPECT_EQ(panel.localScale(), Engine::Vector3(0.0f, 0.5f, 0.25f));
  // Once more: open, and it stays open.
  Click(main->settingsButton);
  Simulate(0.4f);
  EXPECT_TRUE(ResolveUi<UI::Windows::MainScreenWindowModel>().IsSettingsPanelOpen);
  EXPECT_EQ(panel.localScale(), Engine::Vector3(1.0f, 0.5f, 0.25f));

  // Contact us opens the support mail each time, to the support address.
  Click(main->contactUsButton);
  Click(main->contactUsButton);
  Simulate(0.02f);
  ASSERT_EQ(opener_->Opened().size(), 2u);
  for (const std::string& url : opener_->Opened())
    EXPECT_EQ(url.rfind("mailto:help@example.org?subject=Stickstride&body=", 0), 0u) << url;

  // Play has no effect of its own: the level waits for a press on the play field.
  Click(main->playButton);
  Simulate(0.1f);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"MainScreen"}));
  EXPECT_EQ(Player().CurrentBehaviourType(), Game::Enums::PlayerBehaviourType::Idle);
}

// The update window at start: over the main screen only when the remote minimum is higher than
// the installed version (1.0.0); its button opens the store page each time and closes nothing.
TEST_F(ScreensTest, TheUpdateWindowOpensOverTheMainScreenWhenTheRemoteMinimumIsHigher) {
  remoteConfig_->minimalAppVersion = "1.0.1";
  PutLevels("FinishZone", {{3.0f}});
  ComposeAll();
  EXPECT_EQ(Stack(), (std::vector<std::string>{"MainScreen", "AppUpdate"}));
  EXPECT_TRUE(Shown<UI::Windows::MainScreenWindowView>()) << "a modal open hides nothing";
  ASSERT_TRUE(Shown<UI::Windows::AppUpdateWindowView>());
  auto* window = View<UI::Windows::AppUpdateWindowView>();
  Click(window->updateButton);
  Click(window->updateButton);
  Simulate(0.1f);
  EXPECT_EQ(opener_->Opened(), (std::vector<std::string>(2, "https://store.example.org/stickstride")));
  EXPECT_EQ(Stack(), (std::vector<std::string>{"MainScreen", "AppUpdate"})) << "nothing closes it";
}

TEST_F(ScreensTest, TheUpdateWindowStaysShutWhenTheMinimumIsTheInstalledVersion) {
  PutLevels("FinishZone", {{3.0f}});
  ComposeAll();
  EXPECT_EQ(Stack(), (std::vector<std::string>{"MainScreen"}));
  EXPECT_FALSE(Shown<UI::Windows::AppUpdateWindowView>());
}

TEST_F(ScreensTest, AnUnreadableMinimumIsLoggedAndOpensNoUpdateWindow) {
  remoteConfig_->minimalAppVersion = "2.x";
  Engine::LogCapture log;
  PutLevels("FinishZone", {{3.0f}});
  ComposeAll();
  EXPECT_EQ(Stack(), (std::vector<std::string>{"MainScreen"}));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "\"2.x\" is not a version"));
}

TEST_F(ScreensTest, TheVictoryModelPaysALargeIncreasedRewardWithoutOverflow) {
  PutLevels("FinishZone", {{3.0f}});
  ComposeAll();
  auto& model = ResolveUi<UI::Windows::VictoryWindowModel>();
  levelReward_.RewardData.Count = 1'000'000'000;
  levelReward_.Multiplier = 5;  // 5e9 does not fit in 32 bits
  EXPECT_EQ(model.WindowData().Reward, 1'000'000'000);
  EXPECT_EQ(model.WindowData().RewardMultiplier, 5);
  model.ApplyIncreasedReward();
  EXPECT_EQ(Wallet(), 5'000'000'000.0);
  model.ApplyReward();
  EXPECT_EQ(Wallet(), 6'000'000'000.0);
}

TEST_F(ScreensTest, TheGameScreensInterstitialAsksTheAdsServiceWithoutWaiting) {
  PutLevels("FinishZone", {{3.0f}});
  ComposeAll();
  Press();
  auto* game = dynamic_cast<UI::Windows::GameScreenWindowController*>(Windows().OpenedWindows().back());
  ASSERT_NE(game, nullptr);
  std::vector<std::string> asked;
  ResolveUi<Ads::AdsService>().OnShowRequested.Join(
      [&asked](const std::string& kind, const std::string& placement) { asked.push_back(kind + " " + placement); });
  game->InterstitialButtonClick();  // returns at once, whatever the answer will be
  EXPECT_EQ(asked, std::vector<std::string>{"interstitial main_screen"});
}
