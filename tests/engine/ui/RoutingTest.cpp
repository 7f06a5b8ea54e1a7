/*
 * Drives a scripted pointer through whole frames and checks which handlers hear presses, clicks
 * and drags. The fixture nests a labelled button in a content rectangle in a view image; tests
 * then make the view scroll, put recorders on it, or disable or destroy the button. Press, MoveTo
 * and Release each run one frame, so tints, counters and recorded events can be read right after
 * the call.
 */
#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace UiTest {
namespace {

// A button (540, 960 ± 100 × 50) with a label, alone or inside a vertical scroll view.
struct ButtonFixture : UiFixture {
  Canvas& canvas = MakeCanvas();
  RectTransform& view = MakeImage(canvas, "View", {0, 0}, {600, 800});
  RectTransform& content = MakeRect(view, "Content", {0, 0}, {0, 2000}, {0, 1}, {1, 1});
  // The content hangs from the view's top (1360) 2000 units down, so its centre is at 360.
  RectTransform& buttonRect = MakeImage(content, "Button", {0, 600}, {200, 100});
  Button& button = buttonRect.gameObject().AddComponent<Button>();
  RectTransform& label = MakeRect(buttonRect, "Label", {0, 0}, {0, 0}, {0, 0}, {1, 1});
  int clicks = 0;

  ButtonFixture() {
    content.SetPivot({0.5f, 1});
    content.SetAnchoredPosition({0, 0});
    label.gameObject().AddComponent<Text>().SetText("Play");
    button.SetTargetGraphic(buttonRect.GetComponent<Image>());
    button.onClick.Join([this] { ++clicks; });
  }
  void MakeScrollView() {
    ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    view.gameObject().AddComponent<Mask>();
  }
};

struct ClickCase {
  const char* what;
  bool inScrollView;
  Vector2 press, move, release;
  int clicks;
};

// The button spans x 440 to 640 and y 910 to 1010. With the scroll view on, moving by (4, 4) still
// clicks, but a release at y 1000 after a drag of 40 does not, although that point is within the
// button: the drag itself cancels the click. With it off nothing takes the drag, so a slide of
// (90, 30) still clicks.
TEST_F(ButtonFixture, AClickIsAPressAndAReleaseOnTheSameButtonWithoutADrag) {
  const Vector2 onButton{540, 960}, onButtonEdge{630, 990}, offButton{540, 1100}, onLabel{500, 940};
  const ClickCase cases[] = {
      {"press and release on it", false, onButton, onButton, onButton, 1},
      {"press on its label", false, onLabel, onLabel, onLabel, 1},
      {"release elsewhere", false, onButton, offButton, offButton, 0},
      {"press elsewhere, release on it", false, offButton, onButton, onButton, 0},
      {"slide within it, nothing takes a drag", false, onButton, onButtonEdge, onButtonEdge, 1},
      {"in a scroll view, a tap", true, onButton, {544, 964}, {544, 964}, 1},  // within the threshold
      {"in a scroll view, a drag", true, onButton, {540, 1000}, {540, 1000}, 0},
      {"in a scroll view, a drag back onto it", true, onButton, {540, 1060}, onButton, 0},
  };
  MakeScrollView();
  ScrollRect& scroll = *view.GetComponent<ScrollRect>();
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.what);
    scroll.SetEnabled(c.inScrollView);
    clicks = 0;
    Press(c.press);
    MoveTo(c.move);
    Release(c.release);
    EXPECT_EQ(clicks, c.clicks);
    // A drag may leave the content scrolled, which would shift the button away from the next
    // case's points.
    content.SetAnchoredPosition({0, 0});
  }
}

TEST_F(ButtonFixture, AButtonThatCannotBeUsedStillCatchesThePointer) {
  // A second button below the first: it must never hear presses aimed at the top one.
  RectTransform& belowRect = MakeImage(content, "Below", {0, 600}, {300, 300});
  belowRect.transform().SetAsFirstSibling();
  int belowClicks = 0;
  belowRect.gameObject().AddComponent<Button>().onClick.Join([&] { ++belowClicks; });

  button.SetInteractable(false);
  Tap({540, 960});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(buttonRect.GetComponent<Image>()->tint(), button.disabledColor());

  button.SetInteractable(true);
  // Disabling the component leaves its image in place, and that image still stops the pointer.
  // Below is a sibling, not a parent, so the press cannot climb to it either.
  button.SetEnabled(false);
  Tap({540, 960});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(belowClicks, 0);

  button.SetEnabled(true);
  Tap({540, 960});
  EXPECT_EQ(clicks, 1);
  Tap({540, 1080});  // only the button below is there
  EXPECT_EQ(belowClicks, 1);
}

TEST_F(ButtonFixture, ThePressedTintLastsFromThePressToTheRelease) {
  Image& image = *buttonRect.GetComponent<Image>();
  Press({540, 960});
  EXPECT_TRUE(button.isPressed());
  EXPECT_EQ(image.tint(), button.pressedColor());
  // This point is outside the view, on no graphic at all, so the button has to hear of the release
  // because it took the press, not because it is hit again.
  Release({900, 100});
  EXPECT_FALSE(button.isPressed());
  EXPECT_EQ(image.tint(), button.normalColor());
}

// Records every event it hears, in order.
class Recorder final : public Component,
                       public IPointerClickHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
 public:
  std::vector<std::string> heard;
  bool fail = false;
  void OnPointerClick(PointerEventData&) override {
    // Recorded before the throw, so a failing recorder still shows that it was called.
    heard.push_back("click");
    if (fail) throw Error("click handler broke");
  }
  void OnBeginDrag(PointerEventData& e) override { heard.push_back("begin " + std::to_string(int(e.position.x))); }
  void OnDrag(PointerEventData& e) override { heard.push_back("drag " + std::to_string(int(e.delta.x))); }
  void OnEndDrag(PointerEventData&) override { heard.push_back("end"); }
};

TEST_F(ButtonFixture, DragEventsGoToTheObjectThatTookThePressInOrder) {
  Recorder& recorder = view.gameObject().AddComponent<Recorder>();
  // The press lands on the view, just under the button's lower edge at 910. The first drag reports
  // 15, from 545 to 560, not the 20 since the press, and comes in the same frame as the begin. No
  // click follows a drag.
  Press({540, 900});
  MoveTo({545, 900});  // within the threshold: nothing yet
  MoveTo({560, 900});
  MoveTo({600, 900});
  Release({600, 900});
  EXPECT_EQ(recorder.heard, (std::vector<std::string>{"begin 560", "drag 15", "drag 40", "end"}));
}

TEST_F(ButtonFixture, AFailingHandlerIsLoggedAndTheOthersStillHear) {
  Recorder& first = view.gameObject().AddComponent<Recorder>();
  Recorder& second = view.gameObject().AddComponent<Recorder>();
  first.fail = true;
  LogCapture log;
  Tap({540, 700});  // on the view, below the button
  EXPECT_TRUE(log.Contains(LogLevel::Error, "click handler broke"));
  EXPECT_EQ(second.heard, std::vector<std::string>{"click"});
  Tap({540, 700});
  EXPECT_EQ(second.heard.size(), 2u);
}

TEST_F(ButtonFixture, AButtonDestroyedDuringThePressGetsNothingMore) {
  Press({540, 960});
  Destroy(&buttonRect.gameObject());
  // The pointer stays held through this frame, because the script repeats its last state without
  // the edges. The fixture's references to the button and its label must not be used from here on,
  // so just the counter is read.
  Frame();
  Release({540, 960});
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace UiTest
