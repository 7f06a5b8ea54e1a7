/*
 * Checks which object a screen point hits when squares, canvases and masks overlap, and what the
 * static pointer-over-UI query answers. The fixture builds one canvas with two overlapping images;
 * the tests then change sibling order, activity, sorting order or masks and ask for the topmost
 * name at fixed points. Those questions go straight to the UI system without a frame in between,
 * so its answers have to reflect a change at once.
 */
#include "AllocationCount.h"
#include "UiFixture.h"
#include "engine/ui/Mask.h"

namespace UiTest {
namespace {

// Two overlapping squares on one canvas: Back first, Front drawn over it. They overlap around
// the screen's centre (540, 960); Back alone covers (400, 960), Front alone (680, 960).
struct RaycastFixture : UiFixture {
  Canvas& canvas = MakeCanvas();
  // The canvas is declared first because members are built in that order. Back spans x 380 to 580
  // and Front x 500 to 700, both y 860 to 1060.
  RectTransform& back = MakeImage(canvas, "Back", {-60, 0}, {200, 200});
  RectTransform& front = MakeImage(canvas, "Front", {60, 0}, {200, 200});
  const Vector2 overlap{540, 960}, backOnly{400, 960}, frontOnly{680, 960}, nothing{100, 100};

  std::string Hit(Vector2 at) {
    GameObject* hit = ui.Raycast(at);
    return hit ? hit->name() : "none";
  }
};

TEST_F(RaycastFixture, TheLastDrawnTargetUnderThePointerIsHit) {
  EXPECT_EQ(Hit(overlap), "Front");
  EXPECT_EQ(Hit(backOnly), "Back");
  EXPECT_EQ(Hit(nothing), "none");

  front.transform().SetAsFirstSibling();
  EXPECT_EQ(Hit(overlap), "Back");
  auto all = ui.RaycastAll(overlap);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->name(), "Back");
  EXPECT_EQ(all[1]->name(), "Front");
}

TEST_F(RaycastFixture, InactiveDisabledAndNonTargetGraphicsLetThePointerThrough) {
  struct Case {
    const char* what;
    std::function<void()> change, undo;
  };
  Image& frontImage = *front.GetComponent<Image>();
  RectTransform& holder = MakeRect(canvas, "Holder", {0, 0}, {0, 0});
  const Case cases[] = {
      {"inactive object", [&] { front.gameObject().SetActive(false); }, [&] { front.gameObject().SetActive(true); }},
      {"inactive parent",
       [&] {
         // Holder is a zero-sized rectangle at the canvas centre, so Front covers the same place
         // under either parent and just the holder's inactivity can hide it.
         front.transform().SetParent(&holder.transform(), true);
         holder.gameObject().SetActive(false);
       },
       [&] {
         holder.gameObject().SetActive(true);
         front.transform().SetParent(&canvas.transform(), true);
       }},
      {"disabled image", [&] { frontImage.SetEnabled(false); }, [&] { frontImage.SetEnabled(true); }},
      {"not a raycast target", [&] { frontImage.SetRaycastTarget(false); }, [&] { frontImage.SetRaycastTarget(true); }},
      {"zero size",
       [&] {
         front.SetSizeDelta({0, 200});
       },
       [&] {
         front.SetSizeDelta({200, 200});
       }},
      {"disabled canvas", [&] { canvas.SetEnabled(false); }, [&] { canvas.SetEnabled(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    // Back shows through in the other cases, but a disabled canvas takes Back away too, so this
    // only rules Front out.
    EXPECT_NE(Hit(overlap), "Front");
    EXPECT_EQ(Hit(frontOnly), "none");
    c.undo();
    EXPECT_EQ(Hit(overlap), "Front");
  }
}

TEST_F(RaycastFixture, HigherSortingOrderCanvasesAreOnTopWhateverTheirAge) {
  // Popup covers x 490 to 590 and so misses backOnly at 400. Background is created last, yet its
  // order of -1 keeps it beneath the older canvas of order 0.
  Canvas& popup = MakeCanvas("Popup", 5);
  MakeImage(popup, "Popup", {0, 0}, {100, 100});
  Canvas& background = MakeCanvas("Background", -1);
  MakeImage(background, "Backdrop", {0, 0}, {1080, 1920});
  EXPECT_EQ(Hit(overlap), "Popup");
  EXPECT_EQ(Hit(backOnly), "Back");
  EXPECT_EQ(Hit(nothing), "Backdrop");
}

TEST_F(RaycastFixture, CanvasesOfOneSortingOrderStackInTheOrderTheyWereEnabled) {
  Canvas* layers[3];
  for (int i = 0; i < 3; ++i) {
    layers[i] = &MakeCanvas("Layer" + std::to_string(i), 2);
    MakeImage(*layers[i], "Square" + std::to_string(i), {0, 0}, {100, 100});
  }
  Canvas& top = MakeCanvas("Top", 3);
  MakeImage(top, "Corner", {300, 0}, {100, 100});
  // The top canvas does not interfere here: Corner spans x 790 to 890, well clear of the overlap.
  EXPECT_EQ(Hit(overlap), "Square2");
  layers[0]->gameObject().SetActive(false);
  layers[0]->gameObject().SetActive(true);  // enabled last now
  EXPECT_EQ(Hit(overlap), "Square0");
  layers[2]->SetSortingOrder(1);
  layers[0]->SetSortingOrder(1);
  EXPECT_EQ(Hit(overlap), "Square1") << "alone in the highest order left";
  layers[1]->SetSortingOrder(0);
  EXPECT_EQ(Hit(overlap), "Square0") << "of two in order 1, the one enabled last";
  EXPECT_EQ(Hit({840, 960}), "Corner");
}

// Every frame lays out each canvas, and a held pointer is hit-tested as it moves.
TEST_F(RaycastFixture, ASteadyFrameOfLayoutAndPointerRoutingAllocatesNothing) {
  for (int i = 0; i < 4; ++i) MakeImage(MakeCanvas("Layer" + std::to_string(i), i % 2), "Square", {0, 300}, {50, 50});
  Press(nothing);
  MoveTo(nothing + Vector2{5, 5});
  // Counting starts after a press and a move, so what those first frames allocate is left out.
  // MoveTo changes just the position, so the pointer stays held throughout.
  AllocationCount count;
  for (int i = 0; i < 10; ++i) MoveTo(nothing + Vector2{static_cast<float>(i), 0});
  ui.UpdateLayout();
  // Hit returns a std::string, but a name this short fits the inline buffer of the common standard
  // libraries and adds no allocation.
  EXPECT_EQ(Hit(backOnly), "Back");
  EXPECT_EQ(count.count(), 0u);
}

TEST_F(RaycastFixture, MasksClipWhatThePointerCanHitBelowThem) {
  RectTransform& window = MakeRect(canvas, "Window", {50, 0}, {100, 100});  // x 540..640
  window.gameObject().AddComponent<Mask>();
  front.transform().SetParent(&window.transform(), true);
  EXPECT_EQ(Hit({600, 960}), "Front");
  EXPECT_EQ(Hit(frontOnly), "none");   // outside the window, though inside Front
  EXPECT_EQ(Hit({520, 960}), "Back");  // Front's clipped part no longer covers Back
}

TEST_F(RaycastFixture, PointerOverUiFollowsThePointerAndTheTargets) {
  EXPECT_FALSE(Input::IsPointerOverUi());  // at (0, 0) before any frame
  MoveTo(frontOnly);
  EXPECT_TRUE(Input::IsPointerOverUi());
  MoveTo(nothing);
  EXPECT_FALSE(Input::IsPointerOverUi());
  Press(backOnly);
  EXPECT_TRUE(Input::IsPointerOverUi());
  back.gameObject().SetActive(false);
  EXPECT_FALSE(Input::IsPointerOverUi());  // answered now, not as of the last routing
}

// Needs two runtimes in turn, hence no fixture. Input's query is static and outlives a runtime,
// while the second runtime asks for no UiSystem: a hook left behind by the first would call into a
// destroyed one.
TEST(UiSystemLifetime, WithoutAUiNothingIsOverUi) {
  {
    Runtime runtime;
    runtime.Module<UiSystem>();
    EXPECT_FALSE(Input::IsPointerOverUi());
  }
  Runtime next;
  Input::SetFrame({false, false, false, {10, 10}});
  EXPECT_FALSE(Input::IsPointerOverUi());  // the UI's test left with its runtime
}

}  // namespace
}  // namespace UiTest
