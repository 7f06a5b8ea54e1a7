// The screens' small display pieces: the masked progress bar and the page indicator.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/EngineComponents.h"
#include "engine/data/MemoryAssetFiles.h"
#include "engine/data/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiComponents.h"
#include "shared/common/MaskableProgress.h"
#include "shared/common/PageIndicator.h"

using Engine::GameObject;
using Engine::Vector2;
using Engine::Ui::RectTransform;
using Engine::Ui::Toggle;
using UI::Widgets::MaskableProgress;
using UI::Widgets::PageIndicator;

namespace {

// A bar whose original is 400 x 30, with its filler and label; `measured` false leaves the
// original at no size when the bar is enabled, as before a layout has run.
struct ProgressBar {
  explicit ProgressBar(bool measured = true) {
    GameObject& root = GameObject::Create("Progress");
    root.SetActive(false);
    original = &GameObject::Create("Original").AddComponent<RectTransform>();
    original->SetSizeDelta(measured ? Vector2{400, 30} : Vector2{0, 0});
    filler = &GameObject::Create("Filler").AddComponent<RectTransform>();
    label = &GameObject::Create("Label").AddComponent<Engine::Ui::Text>();
    bar = &root.AddComponent<MaskableProgress>();
    bar->Original = original;
    bar->Filler = filler;
    bar->ScoreLabel = label;
    root.SetActive(true);  // enabled: measures the original
  }
  RectTransform* original;
  RectTransform* filler;
  Engine::Ui::Text* label;
  MaskableProgress* bar;
};

struct WidgetTest : ::testing::Test {
  Engine::Runtime runtime;
};

}  // namespace

TEST_F(WidgetTest, MaskableProgressScalesTheFillerUnclampedAndClampsTheLabel) {
  struct Case {
    float progress;
    float width;
    const char* label;
  };
  const Case cases[] = {
      {0.5f, 200.0f, "50%"},  {1.0f, 400.0f, "100%"},    {1.5f, 600.0f, "100%"},   {-0.2f, -80.0f, "0%"},
      {0.0f, 0.0f, "0%"},     {0.3333f, 133.32f, "33.3%"}, {0.005f, 2.0f, "0.5%"}, {0.9996f, 399.84f, "100%"},
  };
  ProgressBar progress;
  for (const Case& c : cases) {
    progress.bar->DrawProgress(c.progress);
    EXPECT_NEAR(progress.filler->sizeDelta().x, c.width, 1e-3f) << c.progress;
    EXPECT_EQ(progress.filler->sizeDelta().y, 30.0f) << c.progress;
    EXPECT_EQ(progress.label->text(), c.label) << c.progress;
  }
  progress.bar->DrawLabel("Loading");
  EXPECT_EQ(progress.label->text(), "Loading");
}

TEST_F(WidgetTest, MaskableProgressMeasuresOnDrawWhenItWasEnabledBeforeTheLayout) {
  ProgressBar progress(false);
  progress.original->SetSizeDelta({300, 20});  // the layout comes after the bar was enabled
  progress.bar->DrawProgress(0.5f);
  EXPECT_EQ(progress.filler->sizeDelta(), Vector2(150, 20));
  // Measured now: a later change of the original is not followed.
  progress.original->SetSizeDelta({600, 20});
  progress.bar->DrawProgress(0.5f);
  EXPECT_EQ(progress.filler->sizeDelta(), Vector2(150, 20));
}

namespace {

// A page indicator with its toggle group, making indicators from a one-toggle template.
struct PageIndicatorTest : WidgetTest {
  PageIndicatorTest() {
    Engine::RegisterEngineComponents(components);
    Engine::Ui::RegisterUiComponents(components);
    files->Set("templates/Dot.json", R"({"components": [{"type": "RectTransform"}, {"type": "Toggle"}]})");
    GameObject& row = GameObject::Create("Pages");
    row.AddComponent<Engine::Ui::ToggleGroup>();
    indicator = &row.AddComponent<PageIndicator>();
    indicator->pageIndicatorPrefab = Engine::AssetRef<const Engine::TemplateDef>("Dot", store.LoadTemplate("Dot"));
  }
  // Which indicators are shown, and which of them is on: "o" off, "X" on, "-" hidden.
  std::string Row() const {
    std::string row;
    for (const auto& toggle : indicator->Indicators())
      row += !toggle->gameObject().activeSelf() ? '-' : toggle->isOn() ? 'X' : 'o';
    return row;
  }

  Engine::ComponentRegistry components;
  std::shared_ptr<Engine::MemoryAssetFiles> files = std::make_shared<Engine::MemoryAssetFiles>();
  Engine::ResourceStore store{components, files};
  PageIndicator* indicator = nullptr;
};

}  // namespace

TEST_F(PageIndicatorTest, AfterClearPagesReuseTheIndicatorsInOrderWithoutNewCopies) {
  for (int i = 0; i < 3; ++i) indicator->AddPage();
  EXPECT_EQ(indicator->Count(), 3);
  EXPECT_EQ(Row(), "ooo");
  Toggle* first = indicator->Indicators()[0].Get();
  indicator->SelectPage(2);

  indicator->Clear();
  EXPECT_EQ(indicator->Count(), 0);
  EXPECT_EQ(indicator->SelectedPage(), 0);
  EXPECT_EQ(Row(), "---");

  indicator->AddPage();
  EXPECT_EQ(indicator->Count(), 1);
  EXPECT_EQ(Row(), "o--");  // the first of the three, shown and off again
  EXPECT_EQ(indicator->Indicators()[0].Get(), first);
  EXPECT_EQ(indicator->transform().children().size(), 3u);  // no new copy
  indicator->SelectPage(0);
  EXPECT_EQ(Row(), "X--");
}

TEST_F(PageIndicatorTest, SelectingAPageSwitchesTheOthersOffAndAPageOutsideChangesNothing) {
  for (int i = 0; i < 3; ++i) indicator->AddPage();
  indicator->SelectPage(1);
  EXPECT_EQ(Row(), "oXo");
  indicator->SelectPage(2);
  EXPECT_EQ(Row(), "ooX");
  EXPECT_EQ(indicator->SelectedPage(), 2);
  for (int outside : {3, 4, -1}) {
    indicator->SelectPage(outside);
    EXPECT_EQ(Row(), "ooX") << outside;
    EXPECT_EQ(indicator->SelectedPage(), 2) << outside;
  }
}
