// The screens as a player sees them, on the game's own designer files at a small and a large
// portrait screen: the loading bar, the main screen with its settings panel, the end windows.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "GameStart.h"
#include "engine/di/Container.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/session/GameController.h"
#include "game/track/LevelReward.h"

namespace {

namespace fs = std::filesystem;
using Engine::Ui::Rect;

struct ScreenSize {
  int width, height;
};
// Both sizes have the same 9:16 shape, the second exactly twice the first, so what differs between
// the runs is the scale and not the proportions.
const ScreenSize kScreens[] = {{540, 960}, {1080, 1920}};

std::string Named(const ScreenSize& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

// Every drawn element under `root` (its graphics' rectangles) that reaches off the screen.
void CollectOffScreen(Engine::GameObject& root, const Rect& screen, std::vector<std::string>& off) {
  // An inactive object ends the walk for its whole branch, so hidden children are not reported.
  if (!root.activeInHierarchy()) return;
  auto* rect = root.GetComponent<Engine::Ui::RectTransform>();
  // An object without a graphic is not judged itself, but the walk still goes on to its children.
  if (rect && root.GetComponent<Engine::Ui::Graphic>()) {
    const Rect r = rect->screenRect();
    // Half a pixel is forgiven for rounding: on a 540 wide screen a right edge at 540.4 passes and
    // one at 540.6 is reported.
    const float slack = 0.5f;
    if (r.width > 0.0f && (r.x < screen.x - slack || r.y < screen.y - slack || r.xMax() > screen.xMax() + slack ||
                           r.yMax() > screen.yMax() + slack))
      off.push_back(root.name());
  }
  for (Engine::Transform* child : root.transform().children()) CollectOffScreen(child->gameObject(), screen, off);
}

// Only the width is tested, so this relies on Intersect giving no width to rectangles that are
// apart, even if only vertically.
bool Overlap(const Rect& a, const Rect& b) { return Rect::Intersect(a, b).width > 0.0f; }

struct ScreenLayoutTest : ::testing::Test {
  ScreenLayoutTest() { fs::create_directories(folder); }
  ~ScreenLayoutTest() override { fs::remove_all(folder); }

  // The process id keeps test programs running side by side out of each other's folder. Within one
  // program the name repeats, and each fixture's destructor clears the folder for the next test.
  fs::path folder = fs::temp_directory_path() / ("stickstride-layout-" + std::to_string(::getpid()));
};

}  // namespace

TEST_F(ScreenLayoutTest, TheLoadingBarFillsFromItsLeftEdgeWithItsRoundEndsWhole) {
  for (const ScreenSize& size : kScreens) {
    GameStartSupport::GameStart game(folder, size.width, size.height);
    // These starting values lie outside the range the bar is expected to show, so the first frame
    // seen replaces them. If no bar ever appears, 2 and -1 remain and both checks after the loop
    // fail.
    float least = 2.0f, most = -1.0f, lastValue = -1.0f;
    std::optional<Rect> first, last;
    // The first three frames run even without a bar, giving it time to appear. After that the loop
    // ends once the bar is gone, or at 150 frames.
    for (int frame = 0; frame < 150 && (frame < 3 || game.Find("Loading", "Bar")); ++frame) {
      game.Frames(1);
      Engine::GameObject* bar = game.Find("Loading", "Bar");
      // The bar is looked up again after the frame, since that frame may have taken the loading
      // scene away.
      if (!bar) continue;
      const float value = bar->GetComponent<Engine::Ui::Slider>()->value();
      const Rect track = game.ScreenRect(*bar);
      Engine::GameObject& filler = *game.Find("Loading", "Fill");
      const Rect fill = game.ScreenRect(filler);
      // A sliced picture narrower than its two ends squeezes them into a sliver.
      const Engine::Vector4 ends = filler.GetComponent<Engine::Ui::Image>()->sprite().border;
      // The left and right borders are in the canvas's units, and the scale factor turns them into
      // screen pixels: borders of 20 and 20 at a scale of 0.5 need 20 pixels.
      const float endsWidth = (ends.x + ends.z) * game.Find("Loading", "Canvas")->GetComponent<Engine::Ui::Canvas>()->scaleFactor();
      if (!first) first = fill;
      ASSERT_NEAR(fill.x, first->x, 0.01f) << Named(size) << ": the left end stays put, at " << value;
      ASSERT_GT(fill.x, track.x) << Named(size) << ": inside the track";
      ASSERT_LT(fill.xMax(), track.xMax()) << Named(size) << " at " << value;
      ASSERT_GE(fill.width, endsWidth - 0.01f) << Named(size) << ": never thinner than its round ends, at " << value;
      // The right end must advance only when the value rose; frames that repeat a value may leave
      // it where it was.
      if (last && value > lastValue) {
        ASSERT_GT(fill.xMax(), last->xMax()) << Named(size) << ": the right end moves on";
      }
      last = fill;
      lastValue = value;
      least = std::min(least, value);
      most = std::max(most, value);
    }
    EXPECT_LT(least, 0.1f) << Named(size) << ": the bar was seen nearly empty";
    EXPECT_GT(most, 0.95f) << Named(size) << ": and all but full (the scene goes as it fills)";
  }
}

TEST_F(ScreenLayoutTest, TheOpenSettingsPanelCoversNothingAndEveryScreenStaysOnScreen) {
  for (const ScreenSize& size : kScreens) {
    GameStartSupport::GameStart game(folder, size.width, size.height);
    const Rect screen{0.0f, 0.0f, static_cast<float>(size.width), static_cast<float>(size.height)};
    game.UntilMainScreen();
    game.TapOn("SettingsButton");
    // One list serves all three checks and is not cleared between them, so a name found on the
    // main screen shows up again in the later failures.
    std::vector<std::string> off;
    CollectOffScreen(game.Ui("MainScreen"), screen, off);
    CollectOffScreen(game.Ui("Hud"), screen, off);
    EXPECT_EQ(off, std::vector<std::string>{}) << Named(size) << ": main screen";

    const Rect panel = game.ScreenRect(game.Ui("SettingsPanel"));
    EXPECT_GT(panel.width, 0.0f) << "open";
    for (const char* other : {"Counter", "ContactButton", "Logo", "GameName"})
      EXPECT_FALSE(Overlap(panel, game.ScreenRect(game.Ui(other)))) << Named(size) << ": the panel covers " << other;
    EXPECT_TRUE(Overlap(panel, game.ScreenRect(game.Ui("SettingsButton")))) << "it comes out from under its button";

    // A press on the play field starts the level; its ends come straight from the session.
    game.TapOn("SettingsButton");
    // The point scales with the screen, (270, 288) on the small one and (540, 576) on the large,
    // so both runs press the same relative spot.
    game.finger->Tap({size.width * 0.5f, size.height * 0.3f});
    game.Frames(10);
    auto& session = *game.run->session();
    session.VictoryLevel({});
    game.Frames(1);
    CollectOffScreen(game.Ui("Victory"), screen, off);
    EXPECT_EQ(off, std::vector<std::string>{}) << Named(size) << ": victory window";
    game.TapOn("ContinueButton");
    session.LoseLevel({});
    game.Frames(1);
    CollectOffScreen(game.Ui("Lose"), screen, off);
    EXPECT_EQ(off, std::vector<std::string>{}) << Named(size) << ": lose window";
  }
}

TEST_F(ScreenLayoutTest, TheVictoryBadgeShowsTheMultiplierAndNothingBehindIt) {
  GameStartSupport::GameStart game(folder);
  game.UntilMainScreen();
  game.finger->Tap({270.0f, 300.0f});  // starts the level
  game.Frames(10);
  // Set before the win is declared, so the value is in place by the time the victory window is
  // shown.
  game.run->project().Resolve<Game::Settings::LevelReward>().Multiplier = 5;
  game.run->session()->VictoryLevel({42});
  game.Frames(1);
  std::vector<std::string> texts;
  // Every text under the badge is gathered, so a leftover second label would lengthen the list and
  // fail the comparison.
  for (auto* text : game.Ui("Badge").GetComponentsInChildren<Engine::Ui::Text>()) texts.push_back(text->text());
  EXPECT_EQ(texts, std::vector<std::string>{"X5"});
  EXPECT_EQ(game.Ui("Coins").GetComponentsInChildren<Engine::Ui::Text>().at(0)->text(), "42");
}
