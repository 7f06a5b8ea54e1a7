#include "UiFixture.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace UiTest {
namespace {

// A vertical list: a 400 × 400 viewport at the screen's centre (y 760..1160) with a 1200-unit
// content hanging from its top.
struct ScrollFixture : UiFixture {
  Canvas& canvas = MakeCanvas();
  RectTransform& view = MakeImage(canvas, "View", {0, 0}, {400, 400});
  RectTransform& content = MakeRect(view, "Content", {0, 0}, {0, 1200}, {0, 1}, {1, 1});
  ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
  std::vector<Vector2> changes;

  ScrollFixture() {
    view.gameObject().AddComponent<Mask>();
    content.SetPivot({0.5f, 1});
    content.SetAnchoredPosition({0, 0});
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    scroll.SetInertia(false);
    scroll.onValueChanged.Join([this](Vector2 p) { changes.push_back(p); });
  }
};

TEST_F(ScrollFixture, DraggingMovesTheContentWithThePointerFromWhereTheDragBegan) {
  Press({540, 800});
  MoveTo({545, 820});  // past the threshold: the drag begins here
  EXPECT_TRUE(scroll.isDragging());
  MoveTo({600, 1120});
  EXPECT_EQ(content.anchoredPosition(), Vector2(0, 300));  // vertical only: x stays
  MoveTo({600, 1020});
  Release({600, 1020});
  EXPECT_EQ(content.anchoredPosition(), Vector2(0, 200));
  EXPECT_FALSE(scroll.isDragging());
  ASSERT_FALSE(changes.empty());
  EXPECT_NEAR(changes.back().y, 1.0f - 200.0f / 800.0f, 1e-5f);
}

TEST_F(ScrollFixture, ClampedContentAlwaysCoversTheViewport) {
  struct Case {
    float dragBy, expectedY, normalizedY;
  };
  const Case cases[] = {{-300, 0, 1}, {500, 500, 0.375f}, {5000, 800, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dragBy);
    content.SetAnchoredPosition({0, 0});
    const float begin = 960 + (c.dragBy > 0 ? 20.0f : -20.0f);
    Press({540, 960});
    MoveTo({540, begin});
    MoveTo({540, begin + c.dragBy});
    Release({540, begin + c.dragBy});
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, c.expectedY);
    EXPECT_NEAR(scroll.normalizedPosition().y, c.normalizedY, 1e-5f);
  }
}

TEST_F(ScrollFixture, NormalizedPositionPlacesTheContent) {
  scroll.SetNormalizedPosition({0, 0.25f});
  EXPECT_FLOAT_EQ(content.anchoredPosition().y, 600);
  scroll.SetNormalizedPosition({0, 1});
  EXPECT_FLOAT_EQ(content.anchoredPosition().y, 0);

  // Content shorter than the viewport stays at the top its pivot gives it.
  content.SetSizeDelta({0, 100});
  Press({540, 960});
  MoveTo({540, 1000});
  MoveTo({540, 1200});
  Release({540, 1200});
  EXPECT_FLOAT_EQ(content.anchoredPosition().y, 0);
}

TEST_F(ScrollFixture, WithInertiaTheContentGlidesOnAndStopsAtTheEdge) {
  scroll.SetInertia(true);
  Drag({540, 770}, {540, 1370}, 6);               // 100 units a frame, 6000 a second
  float released = content.anchoredPosition().y;  // the drag moved it 500, the release frame glides
  EXPECT_GT(released, 500);
  Frame();
  float gliding = content.anchoredPosition().y;
  EXPECT_GT(gliding, released);
  for (int i = 0; i < 300; ++i) Frame();
  EXPECT_FLOAT_EQ(content.anchoredPosition().y, 800);  // stopped by the bottom edge
  EXPECT_EQ(scroll.velocity(), Vector2::zero);
}

// Three toggles of one group side by side at y 960: x 340, 540, 740.
struct ToggleFixture : UiFixture {
  Canvas& canvas = MakeCanvas();
  ToggleGroup& group = MakeRect(canvas, "Group", {0, 0}, {600, 100}).gameObject().AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> events;

  ToggleFixture() {
    for (int i = 0; i < 3; ++i) {
      RectTransform& r = MakeImage(group, "Toggle" + std::to_string(i), {-200.0f + 200.0f * i, 0}, {150, 100});
      Toggle& t = r.gameObject().AddComponent<Toggle>();
      t.SetGraphic(&MakeImage(r, "Check", {0, 0}, {50, 50}).gameObject().AddComponent<Image>());
      t.SetGroup(&group);
      t.onValueChanged.Join([this, i](bool on) { events.push_back(std::to_string(i) + (on ? " on" : " off")); });
      toggles.push_back(&t);
    }
  }
  std::string States() const {
    std::string s;
    for (Toggle* t : toggles) s += t->isOn() ? '1' : '0';
    return s;
  }
  void TapToggle(int i) { Tap({340.0f + 200.0f * i, 960}); }
};

TEST_F(ToggleFixture, AGroupKeepsExactlyOneToggleOn) {
  Frame();  // the group starts and switches its first toggle on
  EXPECT_EQ(States(), "100");
  events.clear();

  TapToggle(2);
  EXPECT_EQ(States(), "001");
  EXPECT_EQ(events, (std::vector<std::string>{"0 off", "2 on"}));
  EXPECT_FALSE(toggles[0]->graphic()->enabled());
  EXPECT_TRUE(toggles[2]->graphic()->enabled());

  TapToggle(2);  // the one that is on stays on
  EXPECT_EQ(States(), "001");
  toggles[2]->SetIsOn(false);
  EXPECT_EQ(States(), "001");

  toggles[1]->SetIsOn(true);
  EXPECT_EQ(States(), "010");
  EXPECT_EQ(group.ActiveToggles(), std::vector<Toggle*>{toggles[1]});
}

TEST_F(ToggleFixture, WithSwitchOffAllowedTheGroupMayBeEmpty) {
  group.SetAllowSwitchOff(true);
  Frame();
  EXPECT_EQ(States(), "000");
  TapToggle(1);
  TapToggle(1);
  EXPECT_EQ(States(), "000");
  TapToggle(0);
  TapToggle(2);
  EXPECT_EQ(States(), "001");
}

TEST_F(ToggleFixture, TogglesOutOfTheGroupOrInactiveDoNotTakePart) {
  Frame();
  group.UnregisterToggle(*toggles[2]);
  TapToggle(2);
  EXPECT_EQ(States(), "101");

  toggles[0]->gameObject().SetActive(false);
  EXPECT_EQ(group.toggles().size(), 1u);
  toggles[1]->SetIsOn(true);
  EXPECT_EQ(States(), "111");  // the inactive one keeps its state

  group.RegisterToggle(*toggles[2]);  // joining while on switches the others off
  EXPECT_EQ(States(), "101");
  group.SetAllTogglesOff();
  EXPECT_EQ(States(), "100");
}

// A slider 400 units long (x 340..740) with a fill and a handle in a fill area.
struct SliderFixture : UiFixture {
  Canvas& canvas = MakeCanvas();
  RectTransform& track = MakeImage(canvas, "Slider", {0, 0}, {400, 40});
  Slider& slider = track.gameObject().AddComponent<Slider>();
  RectTransform& area = MakeRect(track, "Area", {0, 0}, {0, 0}, {0, 0}, {1, 1});
  RectTransform& fill = MakeImage(area, "Fill", {0, 0}, {0, 0});
  RectTransform& handle = MakeImage(area, "Handle", {0, 0}, {40, 40});
  std::vector<float> values;

  SliderFixture() {
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    slider.onValueChanged.Join([this](float v) { values.push_back(v); });
  }
};

TEST_F(SliderFixture, PressingAndDraggingSetTheValueUnderThePointer) {
  Press({440, 960});
  EXPECT_FLOAT_EQ(slider.value(), 0.25f);
  MoveTo({442, 900});  // no threshold for sliders, and only x counts
  MoveTo({640, 1000});
  EXPECT_FLOAT_EQ(slider.value(), 0.75f);
  MoveTo({2000, 960});
  Release({2000, 960});
  EXPECT_FLOAT_EQ(slider.value(), 1.0f);
  EXPECT_EQ(values.front(), 0.25f);
  EXPECT_EQ(values.back(), 1.0f);
  ExpectRect(fill.screenRect(), {340, 940, 400, 40});
  EXPECT_EQ(Center(handle), Vector2(740, 960));
}

TEST_F(SliderFixture, GrabbingTheHandleKeepsItsOffsetAndTheRangeShapesTheValue) {
  slider.SetRange(0, 10);
  slider.SetWholeNumbers(true);
  slider.SetValue(5);  // the handle is at 540
  ExpectRect(fill.screenRect(), {340, 940, 200, 40});
  Press({550, 960});  // on the handle, 10 to the right of its centre: no jump
  EXPECT_EQ(slider.value(), 5);
  MoveTo({592, 960});  // 4.2 units of value further: rounds to whole numbers
  EXPECT_EQ(slider.value(), 6);
  Release({592, 960});

  slider.SetDirection(Slider::Direction::RightToLeft);
  Tap({440, 960});
  EXPECT_EQ(slider.value(), 8);
  slider.SetInteractable(false);
  Tap({700, 960});
  EXPECT_EQ(slider.value(), 8);
}

// Three pages in a pager 600 wide (x 240..840).
struct PagerFixture : UiFixture {
  Canvas& canvas = MakeCanvas();
  RectTransform& view = MakeImage(canvas, "Pager", {0, 0}, {600, 400});
  RectTransform& content = MakeRect(view, "Content", {0, 0}, {0, 0});
  ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
  HorizontalScrollSnap* pager = nullptr;
  std::vector<int> changes;

  PagerFixture() {
    scroll.SetContent(&content);
    pager = &view.gameObject().AddComponent<HorizontalScrollSnap>();
    pager->OnSelectionPageChangedEvent.Join([this](int page) { changes.push_back(page); });
    for (int i = 0; i < 3; ++i) {
      GameObject& page = GameObject::Create("Page" + std::to_string(i));
      page.AddComponent<RectTransform>();
      pager->AddChild(page);
    }
  }
  void Settle() {
    for (int i = 0; i < 120; ++i) Frame();
  }
};

TEST_F(PagerFixture, ASwipeTurnsOnePageAndAShortDragSettlesBack) {
  Settle();
  EXPECT_EQ(pager->pageCount(), 3);
  EXPECT_EQ(content.size().x, 1800);

  Drag({700, 960}, {400, 960});  // 300 to the left, more than a fifth of a page
  Settle();
  EXPECT_EQ(pager->currentPage(), 1);
  EXPECT_FLOAT_EQ(content.anchoredPosition().x, -600);
  Drag({700, 960}, {640, 960});  // not far enough
  Settle();
  EXPECT_EQ(pager->currentPage(), 1);
  EXPECT_FLOAT_EQ(content.anchoredPosition().x, -600);
  Drag({300, 960}, {800, 960});  // back
  Settle();
  EXPECT_EQ(pager->currentPage(), 0);
  EXPECT_EQ(changes, (std::vector<int>{1, 0}));
}

TEST_F(PagerFixture, PagesCanBeChosenAndAllTakenOut) {
  pager->GoToScreen(7);  // clamped to the last page
  Settle();
  EXPECT_EQ(pager->currentPage(), 2);
  EXPECT_FLOAT_EQ(content.anchoredPosition().x, -1200);
  GameObject* last = &content.transform().GetChild(2)->gameObject();
  ExpectRect(last->GetComponent<RectTransform>()->screenRect(), {240, 760, 600, 400});

  pager->RemoveAllChildren();
  EXPECT_EQ(pager->pageCount(), 0);
  EXPECT_EQ(pager->currentPage(), 0);
  EXPECT_EQ(last->transform().parent(), nullptr);
  EXPECT_EQ(changes, (std::vector<int>{2, 0}));
}

}  // namespace
}  // namespace UiTest
