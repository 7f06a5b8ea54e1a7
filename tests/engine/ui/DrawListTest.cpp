/*
 * Checks what the UI hands to the renderer: which commands come out, in what order, and with which
 * rectangles and texture coordinates. The tests build canvases and images, let a frame or a direct
 * call produce the draw list, then compare it as short strings or inspect its first quad. The last
 * test covers text measuring, which decides a label's preferred size.
 */
#include "UiFixture.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace UiTest {
namespace {

// What the renderer is given, written compactly: "quad x y w h", "text ...", "push ...", "pop".
std::vector<std::string> Describe(const UiDrawList& list) {
  std::vector<std::string> out;
  // Rounds before the cast, which would otherwise cut 169.99 down to 169. Differences below half a
  // pixel can therefore go unseen in the compared strings.
  auto num = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
  auto rect = [&](const Rect& r) { return num(r.x) + " " + num(r.y) + " " + num(r.width) + " " + num(r.height); };
  // A command holds one alternative of the variant at a time, so at most one of these tests
  // matches and the strings keep the order of the commands.
  for (const UiDrawCommand& command : list.commands) {
    if (auto* q = std::get_if<UiQuad>(&command)) out.push_back("quad " + rect(q->rect));
    if (auto* t = std::get_if<UiText>(&command)) out.push_back("text " + t->text + " " + num(t->fontSize));
    if (auto* p = std::get_if<UiPushClip>(&command)) out.push_back("push " + rect(p->rect));
    if (std::holds_alternative<UiPopClip>(command)) out.push_back("pop");
  }
  return out;
}

TEST_F(UiFixture, TheDrawListIsBackToFrontInScreenPixelsWithMasksAsClips) {
  Screen::SetSize(540, 960);  // canvas scale 0.5
  // Made first but given the higher order, so the expected list, where its popup comes last,
  // cannot result from the order of creation.
  Canvas& top = MakeCanvas("Top", 1);
  MakeImage(top, "Popup", {0, 0}, {100, 100});
  Canvas& canvas = MakeCanvas("Main", 0);
  MakeImage(canvas, "Background", {0, 0}, {1080, 1920});
  // Centred on 540, 960 in canvas units, the bar spans 340 to 740 across. At scale 0.5 that gives
  // x 170 and width 200, and y 940 becomes 470.
  RectTransform& bar = MakeImage(canvas, "Bar", {0, 0}, {400, 40});
  bar.gameObject().AddComponent<Mask>();
  RectTransform& filler = MakeImage(bar, "Filler", {0, 0}, {600, 40});  // wider than its mask
  // Pivot and anchors at the left edge make the filler start where the bar does and stick out on
  // the right only: 600 units become 300 pixels against a clip of 200.
  filler.SetPivot({0, 0.5f});
  filler.SetAnchors({0, 0.5f}, {0, 0.5f});
  filler.SetAnchoredPosition({0, 0});
  MakeRect(bar, "Label", {0, 0}, {400, 40}).gameObject().AddComponent<Text>().SetText("50%");
  // Lies 1000 units right of the bar's centre, wholly outside the clip, and so yields no quad at
  // all, unlike the filler, which is partly visible.
  MakeImage(bar, "Masked out", {1000, 0}, {10, 10});
  RectTransform& hidden = MakeImage(canvas, "Hidden", {0, 0}, {10, 10});
  hidden.gameObject().SetActive(false);

  Frame();
  const UiDrawList& list = ui.drawList();
  EXPECT_EQ(list.screenWidth, 540);
  EXPECT_EQ(list.screenHeight, 960);
  EXPECT_EQ(Describe(list), (std::vector<std::string>{
                                "quad 0 0 540 960",     // background
                                "quad 170 470 200 20",  // the bar
                                "push 170 470 200 20",
                                "quad 170 470 300 20",  // the filler, clipped by the renderer
                                "text 50% 20",          // font size 40 at scale 0.5
                                "pop",
                                "quad 245 455 50 50",  // the popup's canvas is on top
                            }));
}

TEST_F(UiFixture, FilledAndSlicedImagesAreCutUpForTheRenderer) {
  Canvas& canvas = MakeCanvas();
  // The sprite covers 64 of the texture's 256 pixels each way, hence texture coordinates of 0.25,
  // and has borders of 16.
  Sprite sprite{"panel", "textures/ui/Main.png", {0, 0, 64, 64}, {256, 256}, {16, 16, 16, 16}};
  struct Case {
    const char* what;
    std::function<void(Image&)> setup;
    std::vector<std::string> drawn;
    Rect firstUv;
  };
  const Case cases[] = {
      {"simple", [](Image&) {}, {"quad 440 860 200 200"}, {0, 0, 0.25f, 0.25f}},
      {"filled from the left",
       [](Image& i) {
         i.SetType(Image::Type::Filled);
         // The fill cuts the quad and its texture coordinates alike: 200 × 0.25 = 50 wide, and
         // 0.25 × 0.25 = 0.0625.
         i.SetFillAmount(0.25f);
       },
       {"quad 440 860 50 200"},
       {0, 0, 0.0625f, 0.25f}},
      {"filled from the top",
       [](Image& i) {
         i.SetType(Image::Type::Filled);
         i.SetFillMethod(Image::FillMethod::Vertical);
         // Origin 1 keeps the upper half, so y begins at 860 + 100 = 960 and the texture
         // coordinates at 0.125.
         i.SetFillOrigin(1);
         i.SetFillAmount(0.5f);
       },
       {"quad 440 960 200 100"},
       {0, 0.125f, 0.25f, 0.125f}},
      {"empty fill",
       [](Image& i) {
         i.SetType(Image::Type::Filled);
         i.SetFillAmount(0);
       },
       {},
       {}},
      {"sliced",
       [](Image& i) { i.SetType(Image::Type::Sliced); },
       {"quad 440 860 16 16", "quad 456 860 168 16", "quad 624 860 16 16", "quad 440 876 16 168",
        "quad 456 876 168 168", "quad 624 876 16 168", "quad 440 1044 16 16", "quad 456 1044 168 16",
        "quad 624 1044 16 16"},
       {0, 0, 0.0625f, 0.0625f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RectTransform& r = MakeImage(canvas, c.what, {0, 0}, {200, 200});
    Image& image = *r.GetComponent<Image>();
    image.SetSprite(sprite);
    c.setup(image);
    ui.BuildDrawList();
    // For the sliced case the corners keep their 16 units and the middle takes the remaining 200 -
    // 32 = 168, giving nine quads.
    EXPECT_EQ(Describe(ui.drawList()), c.drawn);
    // The empty fill draws nothing, and calling front() on an empty list is undefined.
    if (!c.drawn.empty()) {
      const auto& q = std::get<UiQuad>(ui.drawList().commands.front());
      EXPECT_EQ(q.texture, "textures/ui/Main.png");
      ExpectRect(q.uv, c.firstUv, 1e-6f);
    }
    // The cases share one canvas, so each image is switched off to keep it out of the next case's
    // list.
    r.gameObject().SetActive(false);
  }
}

TEST_F(UiFixture, RadialFillsAreLeftToTheRenderer) {
  Canvas& canvas = MakeCanvas();
  Image& ring = *MakeImage(canvas, "Ring", {0, 0}, {100, 100}).GetComponent<Image>();
  ring.SetType(Image::Type::Filled);
  ring.SetFillMethod(Image::FillMethod::Radial360);
  ring.SetFillOrigin(3);
  ring.SetFillClockwise(false);
  ring.SetFillAmount(0.3f);
  ring.SetColor({1, 0, 0, 1});
  ui.BuildDrawList();
  // Stops the test here if the count is wrong, since the next line needs a first command.
  ASSERT_EQ(ui.drawList().commands.size(), 1u);
  const auto& q = std::get<UiQuad>(ui.drawList().commands.front());
  EXPECT_FLOAT_EQ(q.radialFill, 0.3f);
  EXPECT_EQ(q.radialOrigin, RadialOrigin::Left);
  EXPECT_FALSE(q.radialClockwise);
  EXPECT_EQ(q.color, Color(1, 0, 0, 1));
}

// Stands in for the renderer's font metrics.
class WideMeasurer final : public ITextMeasurer {
 public:
  // Counts bytes at the full font size each: "ab" at 40 is 80 wide, and the tall font doubles the
  // height to 80.
  Vector2 Measure(std::string_view text, std::string_view font, float size) const override {
    return {static_cast<float>(text.size()) * size, font == "fonts/Tall.ttf" ? 2 * size : size};
  }
};

TEST_F(UiFixture, TextsAreMeasuredByTheSystemsMeasurer) {
  Canvas& canvas = MakeCanvas();
  Text& label = MakeRect(canvas, "Label", {0, 0}, {100, 40}).gameObject().AddComponent<Text>();
  label.SetFontSize(40);
  // Without a custom measurer each code point is half the font size wide: "Play" takes 4 × 20 =
  // 80. The longest line sets the width and each line adds 40 of height, while an empty text has
  // no height either.
  const std::pair<const char*, Vector2> fixedAdvance[] = {
      {"", {0, 0}}, {"Play", {80, 40}}, {"ab\ncde", {60, 80}}, {"n\u00e9", {40, 40}}};  // code points, not bytes
  for (const auto& [text, size] : fixedAdvance) {
    label.SetText(text);
    EXPECT_EQ(label.preferredSize(), size) << text;
  }
  ui.SetTextMeasurer(std::make_shared<WideMeasurer>());
  label.SetText("ab");
  label.SetFont("fonts/Tall.ttf");
  EXPECT_EQ(label.preferredSize(), Vector2(80, 80));
  // Passing null brings the default measuring back. The text is not set again, so the size must
  // follow the change of measurer by itself.
  ui.SetTextMeasurer(nullptr);
  EXPECT_EQ(label.preferredSize(), Vector2(40, 40));
}

}  // namespace
}  // namespace UiTest
