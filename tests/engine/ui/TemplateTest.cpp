/*
 * Loads windows and sprite atlases from JSON text held in memory, and checks both a working window
 * and the wording of faults. The fixture registers the component types and stores a good atlas and
 * a good window. The store turns a window's text into a template, Instantiate makes live objects
 * from it, and frames lay them out and route the pointer to them. The fault tests write a broken
 * document under a fixed name, clear the store and look for a fragment in the resulting message.
 */
#include "UiFixture.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/DataError.h"
#include "engine/data/DataFaultOf.h"
#include "engine/data/Fields.h"
#include "engine/data/Instantiate.h"
#include "engine/data/MemoryAssetFiles.h"
#include "engine/data/ResourceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiValueTraits.h"

namespace UiTest {
namespace {

// A window view as the game writes them: designer references to its controls, and a click list
// joined when it wakes.
class ContinueView final : public Component {
 public:
  Button* continueBtn = nullptr;
  Text* coinsText = nullptr;
  int continues = 0;
  // The names are the keys a template writes under "fields", each paired with the member it fills.
  // A reference to another component is written as a path of object names, such as
  // "Panel/Continue".
  static void Describe(Fields<ContinueView>& f) {
    f.Field("continueBtn", &ContinueView::continueBtn).Field("coinsText", &ContinueView::coinsText);
  }

 protected:
  // Neither reference is checked for null, so a template must name both, and they have to be
  // resolved before this runs.
  void Awake() override {
    continueBtn->onClick.Join([this] {
      ++continues;
      coinsText->SetText("pressed");
    });
  }
};

// Rectangles are x, y, width and height in pixels. The button's become the uv rectangle (128/512,
// 0/256, 256/512, 64/256) = (0.25, 0, 0.5, 0.25) that the window test expects.
const char* const kAtlas = R"({
  "texture": "textures/ui/Main.png", "size": [512, 256],
  "sprites": [
    {"name": "panel", "rect": [0, 0, 128, 128], "border": [32, 32, 32, 32]},
    {"name": "button", "rect": [128, 0, 256, 64]}
  ]
})";

// Paths start at the window's root even on nested components: the Button names its own object as
// Panel/Continue. The panel's anchors stretch over the 1080 x 1920 canvas, so its size delta of
// (-80, -400) leaves 1000 x 1520 at (40, 200).
const char* const kWindow = R"({
  "components": [
    {"type": "RectTransform"},
    {"type": "Canvas", "fields": {"sortingOrder": 2, "referenceResolution": [1080, 1920]}},
    {"type": "ContinueView", "fields": {"continueBtn": "Panel/Continue", "coinsText": "Panel/Coins"}}
  ],
  "children": [
    {"name": "Panel", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-80, -400]}},
      {"type": "Image", "fields": {"sprite": {"atlas": "ui/Main", "sprite": "panel"}, "type": "Sliced",
                                   "color": "#FFFFFFE0", "raycastTarget": true}},
      {"type": "Mask", "fields": {"showMaskGraphic": true}}
    ], "children": [
      {"name": "Coins", "components": [
        {"type": "RectTransform", "fields": {"anchoredPosition": [0, 200], "sizeDelta": [600, 120]}},
        {"type": "Text", "fields": {"text": "120", "fontSize": 96, "alignment": "MiddleCenter", "color": [1, 0.8, 0]}}
      ]},
      {"name": "Continue", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                                             "anchoredPosition": [0, 100], "sizeDelta": [500, 160]}},
        {"type": "Image", "fields": {"sprite": {"atlas": "ui/Main", "sprite": "button"}}},
        {"type": "Button", "fields": {"targetGraphic": "Panel/Continue", "pressedColor": [0.5, 0.5, 0.5]}}
      ]}
    ]}
  ]
})";

struct TemplateFixture : UiFixture {
  ComponentRegistry registry;
  std::shared_ptr<MemoryAssetFiles> files = std::make_shared<MemoryAssetFiles>();
  ResourceStore store{registry, files};

  TemplateFixture() {
    RegisterUiComponents(registry);
    registry.Register<ContinueView>("ContinueView");
    // References leave out the folder and ending: the atlas "ui/Main" is read from
    // textures/ui/Main.json, and the template "Windows/Continue" from ui/Windows/Continue.json.
    files->Set("textures/ui/Main.json", kAtlas);
    files->Set("ui/Windows/Continue.json", kWindow);
  }
  // Takes a window's JSON text, not its name, and returns the text of the fault that loading it
  // raises. Each call overwrites the same file, so the store is cleared lest it answer with
  // something loaded earlier.
  std::string FaultOf(const std::string& window) {
    files->Set("ui/Windows/Broken.json", window);
    store.Clear();
    return TestSupport::DataFaultOf([&] { store.LoadTemplate("Windows/Broken"); });
  }
};

TEST_F(TemplateFixture, AWindowFromAUiTemplateIsLaidOutAndItsButtonPressedHeadless) {
  GameObject& window = Instantiate(*store.LoadTemplate("Windows/Continue"));
  auto& view = *window.GetComponent<ContinueView>();
  RectTransform& button = *view.continueBtn->GetComponent<RectTransform>();
  Frame();

  // The panel stretches to the screen less its margins; the button sits 100 above its bottom.
  ExpectRect(window.transform().Find("Panel")->GetComponent<RectTransform>()->screenRect(), {40, 200, 1000, 1520});
  // Anchors and pivot are at the bottom centre, so x = 540 - 500 / 2 = 290 and y = 200 + 100 =
  // 300.
  ExpectRect(button.screenRect(), {290, 300, 500, 160});
  const Image& image = *button.GetComponent<Image>();
  EXPECT_EQ(image.sprite().name, "button");
  ExpectRect(image.sprite().uv(), {0.25f, 0, 0.5f, 0.25f});
  EXPECT_EQ(window.GetComponent<Canvas>()->sortingOrder(), 2);

  Press(Center(button));
  EXPECT_EQ(image.tint(), Color(0.5f, 0.5f, 0.5f));
  Release(Center(button));
  EXPECT_EQ(view.continues, 1);
  EXPECT_EQ(view.coinsText->text(), "pressed");
  Tap({540, 1500});  // on the panel, not the button
  EXPECT_EQ(view.continues, 1);
  EXPECT_TRUE(Input::IsPointerOverUi());
}

TEST_F(TemplateFixture, FaultsInUiTemplatesNameTheFileThePathAndWhatWasExpected) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"components": [{"type": "Image", "fields": {"sprite": {"atlas": "ui/Main", "sprite": "pannel"}}}]})",
       "ui/Windows/Broken.json: /components/0/fields/sprite/sprite: expected the name of a sprite of the atlas (got "
       "\"pannel\"; known: panel, button)"},
      {R"({"components": [{"type": "Image", "fields": {"sprite": {"atlas": "ui/Other", "sprite": "x"}}}]})",
       "expected the path of an existing sprite atlas (\"ui/Other\" is not in textures/)"},
      {R"({"components": [{"type": "Image", "fields": {"type": "Tiled"}}]})",
       "/components/0/fields/type: expected one of: Simple, Sliced, Filled (got \"Tiled\")"},
      {R"({"components": [{"type": "RectTransform", "fields": {"pivot": [0.5]}}]})",
       "/components/0/fields/pivot: expected an array of 2 numbers [x, y]"},
      {R"({"components": [{"type": "Text", "fields": {"alignment": "Middle"}}]})",
       "expected one of: UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter"},
      {R"({"components": [{"type": "Button", "fields": {"onClick": []}}]})",
       "expected a field of Button (one of: interactable, targetGraphic, normalColor, pressedColor, disabledColor)"},
  };
  for (const auto& [file, fault] : cases) {
    SCOPED_TRACE(file);
    // gtest evaluates the streamed text only when the check fails, so a passing case loads its
    // window once.
    EXPECT_NE(FaultOf(file).find(fault), std::string::npos) << FaultOf(file);
  }
}

// Each document isolates one fault. In the first, 32 + 64 = 96 overruns the 64 pixels; in the
// second the rectangles do not overlap, so just the repeated name is wrong, and the later sprite
// is blamed.
TEST_F(TemplateFixture, FaultyAtlasesAreRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"texture": "textures/a.png", "size": [64, 64], "sprites": [{"name": "a", "rect": [32, 32, 64, 64]}]})",
       "textures/ui/Bad.json: /sprites/0/rect: expected a rectangle of positive size inside the 64 x 64 texture"},
      {R"({"texture": "textures/a.png", "size": [64, 64], "sprites": [{"name": "a", "rect": [0, 0, 8, 8]},
                                                                     {"name": "a", "rect": [8, 0, 8, 8]}]})",
       "textures/ui/Bad.json: /sprites/1/name: expected a name no other sprite of the atlas has (\"a\" is taken)"},
      {R"({"texture": "../a.png", "size": [64, 64], "sprites": []})",
       "textures/ui/Bad.json: /texture: expected the path of a texture under assets/"},
      {R"({"texture": "textures/a.png", "size": [0, 64], "sprites": []})",
       "textures/ui/Bad.json: /size: expected the texture's size in pixels, both positive"},
  };
  for (const auto& [file, fault] : cases) {
    SCOPED_TRACE(file);
    files->Set("textures/ui/Bad.json", file);
    store.Clear();
    // This text stays if the load succeeds, so a missing fault fails the search below and shows in
    // the output.
    std::string text = "no fault";
    try {
      store.Load<const SpriteAtlas>("ui/Bad");
    } catch (const DataError& e) {
      text = e.what();
    }
    EXPECT_NE(text.find(fault), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace UiTest
