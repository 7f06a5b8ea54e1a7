#include "UiFixture.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace UiTest {
namespace {

struct LayoutCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect expected;  // on a 1080 x 1920 screen, canvas scale 1
};

TEST_F(UiFixture, AnchorsPivotAndSizeDeltaPlaceTheRectangleInItsParent) {
  const LayoutCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
      {"centred and moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -40}, {200, 100}, {470, 870, 200, 100}},
      {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
      {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {970, 1850, 100, 50}},
      {"pivot at the upper left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 100}, {540, 860, 100, 100}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}, {20, 30, 1040, 1860}},
      {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200}, {0, 1720, 1080, 200}},
      {"left half, moved", {0, 0}, {0.5f, 1}, {0, 0}, {5, 0}, {0, 0}, {5, 0, 540, 1920}},
  };
  Canvas& canvas = MakeCanvas();
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform& r = MakeRect(canvas, c.name, {0, 0}, {0, 0});
    r.SetAnchors(c.anchorMin, c.anchorMax);
    r.SetPivot(c.pivot);
    r.SetSizeDelta(c.sizeDelta);
    r.SetAnchoredPosition(c.anchoredPosition);
    ExpectRect(r.screenRect(), c.expected);
    EXPECT_EQ(r.anchoredPosition(), c.anchoredPosition);
  }
}

TEST_F(UiFixture, StretchedChildrenFollowTheirParentsSizeAndScale) {
  Canvas& canvas = MakeCanvas();
  RectTransform& panel = MakeRect(canvas, "Panel", {-240, -660}, {400, 400});  // covers 100..500 on both axes
  RectTransform& fill = MakeRect(panel, "Fill", {0, 0}, {-20, -20}, {0, 0}, {1, 1});
  ExpectRect(fill.screenRect(), {110, 110, 380, 380});

  panel.SetSizeDelta({600, 400});  // grows around its centre (300, 300)
  ExpectRect(fill.screenRect(), {10, 110, 580, 380});

  panel.transform().SetLocalScale({0.5f, 0.5f, 1});  // scales about its pivot
  ExpectRect(fill.screenRect(), {155, 205, 290, 190});
}

struct ScreenCase {
  int width, height;
  float match;
  float scale;
  Vector2 canvasSize;
  Rect corner;  // a 100 x 100 square 10 units in from the upper-right corner
};

TEST_F(UiFixture, TheCanvasScalesFromTheReferenceResolutionToTheScreen) {
  const ScreenCase cases[] = {
      {1080, 1920, 0.0f, 1.0f, {1080, 1920}, {970, 1810, 100, 100}},
      {540, 960, 0.0f, 0.5f, {1080, 1920}, {485, 905, 50, 50}},
      {1080, 2400, 0.0f, 1.0f, {1080, 2400}, {970, 2290, 100, 100}},  // a taller phone: more room above
      {1080, 2400, 1.0f, 1.25f, {864, 1920}, {942.5f, 2262.5f, 125, 125}},
      {540, 1920, 0.5f, 0.70710677f, {763.675f, 2715.29f}, {462.218f, 1842.22f, 70.7107f, 70.7107f}},
  };
  Canvas& canvas = MakeCanvas();
  RectTransform& corner = MakeRect(canvas, "Corner", {-10, -10}, {100, 100}, {1, 1}, {1, 1});
  corner.SetPivot({1, 1});
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + ", match " + std::to_string(c.match));
    Screen::SetSize(c.width, c.height);
    canvas.SetMatchWidthOrHeight(c.match);
    // No frame in between: reading the layout fits the canvas to the new screen.
    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-5f);
    EXPECT_NEAR(canvas.rectTransform().size().x, c.canvasSize.x, 1e-2f);
    EXPECT_NEAR(canvas.rectTransform().size().y, c.canvasSize.y, 1e-2f);
    ExpectRect(canvas.rectTransform().screenRect(), {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)},
               1e-2f);
    ExpectRect(corner.screenRect(), c.corner, 1e-2f);
  }
}

TEST_F(UiFixture, MovingTheTransformMovesTheAnchoredPositionAndBothAgree) {
  Canvas& canvas = MakeCanvas();
  RectTransform& coin = MakeRect(canvas, "Coin", {0, 0}, {50, 50}, {0, 0}, {0, 0});
  // A tween or a flying icon places the element by its world position, which is in screen pixels.
  coin.transform().SetPosition({300, 400, 0});
  EXPECT_EQ(coin.anchoredPosition(), Vector2(300, 400));
  ExpectRect(coin.screenRect(), {275, 375, 50, 50});

  // The anchored position is what lasts: on a screen twice as big the coin sits twice as far out.
  Screen::SetSize(2160, 3840);
  ui.UpdateLayout();
  EXPECT_EQ(coin.transform().position(), Vector3(600, 800, 0));
  EXPECT_EQ(coin.anchoredPosition(), Vector2(300, 400));

  // And the other way: the Transform's local position is the anchors' reference point (the
  // canvas's lower-left corner, seen from its centre) plus the anchored position.
  coin.SetAnchoredPosition({10, 20});
  EXPECT_EQ(coin.transform().localPosition(), Vector3(-540 + 10, -960 + 20, 0));
}

TEST_F(UiFixture, OffsetsAndSizesAlongOneAxisKeepTheOtherEdgesInPlace) {
  Canvas& canvas = MakeCanvas();
  RectTransform& bar = MakeRect(canvas, "Bar", {0, 0}, {0, 0}, {0, 0}, {1, 1});
  bar.SetOffsetMin({10, 20});
  bar.SetOffsetMax({-30, -40});
  ExpectRect(bar.screenRect(), {10, 20, 1040, 1860});
  EXPECT_EQ(bar.offsetMin(), Vector2(10, 20));

  RectTransform& filler = MakeRect(canvas, "Filler", {0, 0}, {0, 80}, {0, 0.5f}, {0, 0.5f});
  filler.SetPivot({0, 0.5f});
  filler.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 250);
  ExpectRect(filler.screenRect(), {0, 920, 250, 80});
}

TEST_F(UiFixture, AVerticalGroupStacksItsRowsAndGrowsToFitThem) {
  Canvas& canvas = MakeCanvas();
  // A list 600 wide whose top edge is at 1500.
  RectTransform& list = MakeRect(canvas, "List", {0, 540}, {600, 0});
  list.SetPivot({0.5f, 1});
  auto& group = list.gameObject().AddComponent<VerticalLayoutGroup>();
  group.SetPadding({10, 20, 30, 40});  // left, right, top, bottom
  group.SetSpacing(5);
  group.SetFitContent(true);
  group.SetStretchChildren(true);
  RectTransform& first = MakeRect(list, "First", {123, 456}, {50, 100});
  RectTransform& hidden = MakeRect(list, "Hidden", {0, 0}, {50, 1000});
  RectTransform& second = MakeRect(list, "Second", {0, 0}, {50, 200}, {0, 0}, {1, 0});
  second.SetPivot({0, 0});
  hidden.gameObject().SetActive(false);
  ui.UpdateLayout();

  // Rows span the list less the side padding, one under the other.
  ExpectRect(first.screenRect(), {250, 1370, 570, 100});
  ExpectRect(second.screenRect(), {250, 1165, 570, 200});
  EXPECT_FLOAT_EQ(list.size().y, 30 + 100 + 5 + 200 + 40);

  hidden.gameObject().SetActive(true);
  ui.UpdateLayout();
  ExpectRect(second.screenRect(), {250, 160, 570, 200});
  EXPECT_FLOAT_EQ(list.size().y, 30 + 100 + 5 + 1000 + 5 + 200 + 40);
}

TEST_F(UiFixture, AHorizontalGroupCentresAShortRun) {
  Canvas& canvas = MakeCanvas();
  RectTransform& dots = MakeRect(canvas, "Dots", {0, 0}, {400, 100});  // x 340..740, y 910..1010
  auto& group = dots.gameObject().AddComponent<HorizontalLayoutGroup>();
  group.SetSpacing(20);
  group.SetChildAlignment(TextAlignment::MiddleCenter);
  std::vector<RectTransform*> made;
  for (int i = 0; i < 3; ++i) made.push_back(&MakeRect(dots, "Dot", {0, 0}, {40, 40}));
  Frame();  // the UI's own pass lays the group out
  for (int i = 0; i < 3; ++i)
    ExpectRect(made[i]->screenRect(), {460.0f + 60.0f * i, 940, 40, 40});  // a run of 160 in 400
}

TEST_F(UiFixture, AWrappingRowMakesACentredGridOfRowsOfAtMostSoMany) {
  Canvas& canvas = MakeCanvas();
  RectTransform& page = MakeRect(canvas, "Page", {0, 0}, {600, 400});  // x 240..840, y 760..1160
  auto& group = page.gameObject().AddComponent<HorizontalLayoutGroup>();
  group.SetSpacing(20);
  group.SetWrapAfter(3);
  group.SetChildAlignment(TextAlignment::MiddleCenter);
  std::vector<RectTransform*> made;
  for (int i = 0; i < 5; ++i) made.push_back(&MakeRect(page, "Cell", {0, 0}, {100, 100}));
  Frame();
  // Rows of 340 and 220 in 600, two rows of 100 (220 with the spacing) in 400, the first on top.
  for (int i = 0; i < 3; ++i) ExpectRect(made[i]->screenRect(), {370.0f + 120.0f * i, 970, 100, 100});
  for (int i = 3; i < 5; ++i) ExpectRect(made[i]->screenRect(), {430.0f + 120.0f * (i - 3), 850, 100, 100});
}

}  // namespace
}  // namespace UiTest
