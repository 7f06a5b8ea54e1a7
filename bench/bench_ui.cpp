// The UI's work in one frame for a window like the quest lists: a canvas with a masked scroll
// view of 200 rows (a background, a label, a claim button with its label) over a full-screen
// backdrop. Timed apart: building the draw list, one raycast, and a whole frame of the loop
// (layout and routing at the start, the draw list at the end) while the finger drags the list.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/input/IPointerSource.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace Engine;
using namespace Engine::Ui;

constexpr int kRows = 200;

RectTransform& Child(Component& parent, const std::string& name, Vector2 position, Vector2 size) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetParent(&parent.transform(), false);
  RectTransform& r = go.AddComponent<RectTransform>();
  r.SetSizeDelta(size);
  r.SetAnchoredPosition(position);
  return r;
}

// A press held on the list, swinging up and down.
class SwingingFinger final : public IPointerSource {
 public:
  PointerFrame Poll(long frame) override {
    float y = 960.0f + static_cast<float>((frame % 60) - 30) * 10.0f;
    return {frame == 0, true, false, {540.0f, y}};
  }
};

struct QuestWindow {
  Runtime runtime;
  UiSystem& ui;
  QuestWindow() : ui((Screen::SetSize(1080, 1920), runtime.Module<UiSystem>())) {
    GameObject& root = GameObject::Create("Canvas");
    root.AddComponent<RectTransform>();
    Canvas& canvas = root.AddComponent<Canvas>();
    Child(canvas, "Backdrop", {0, 0}, {1080, 1920}).gameObject().AddComponent<Image>();
    RectTransform& view = Child(canvas, "View", {0, 0}, {900, 1400});
    view.gameObject().AddComponent<Image>();
    view.gameObject().AddComponent<Mask>();
    RectTransform& content = Child(view, "Content", {0, 0}, {900, 0});
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    auto& list = content.gameObject().AddComponent<VerticalLayoutGroup>();
    list.SetSpacing(10);
    list.SetFitContent(true);
    ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    for (int i = 0; i < kRows; ++i) {
      RectTransform& row = Child(content, "Row", {0, 0}, {880, 160});
      row.gameObject().AddComponent<Image>();
      Child(row, "Description", {-120, 0}, {600, 120}).gameObject().AddComponent<Text>().SetText("Collect 50 coins");
      RectTransform& claim = Child(row, "Claim", {320, 0}, {200, 100});
      claim.gameObject().AddComponent<Image>();
      claim.gameObject().AddComponent<Button>();
      Child(claim, "Label", {0, 0}, {200, 100}).gameObject().AddComponent<Text>().SetText("CLAIM");
    }
    runtime.loop().Frame(1.0 / 60.0);
  }
};

void BM_BuildDrawList(benchmark::State& state) {
  QuestWindow window;
  for (auto _ : state) {
    window.ui.BuildDrawList();
    benchmark::DoNotOptimize(window.ui.drawList().commands.size());
  }
  state.counters["commands"] = static_cast<double>(window.ui.drawList().commands.size());
}
BENCHMARK(BM_BuildDrawList);

void BM_Raycast(benchmark::State& state) {
  QuestWindow window;
  for (auto _ : state) benchmark::DoNotOptimize(window.ui.Raycast({860, 1500}));
}
BENCHMARK(BM_Raycast);

void BM_FrameWhileDragging(benchmark::State& state) {
  QuestWindow window;
  window.runtime.Module<InputSystem>().SetSource(std::make_shared<SwingingFinger>());
  for (auto _ : state) window.runtime.loop().Frame(1.0 / 60.0);
}
BENCHMARK(BM_FrameWhileDragging);

}  // namespace

BENCHMARK_MAIN();
