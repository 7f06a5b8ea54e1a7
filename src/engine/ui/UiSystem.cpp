/*
 * Runs the UI's frame: layout and pointer routing in the update hook, then a draw list built on
 * demand after the frame's end. Layout, hit tests and drawing are the same tree walk with
 * different visitors, so they agree on order and geometry. Canvases register here, and each walk
 * sorts the root ones first. The end-of-frame hook only marks the list stale; the next drawList
 * call rebuilds it.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FixedAdvanceTextMeasurer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTreeWalker.h"

namespace Engine::Ui {
namespace {

// Adds every graphic's commands, with the masks' clips.
class DrawVisitor final : public UiTreeWalker::Visitor {
 public:
  explicit DrawVisitor(UiDrawList& list) : Visitor(Purpose::Draw), list_(list) {}
  void OnGraphic(Graphic& g, const Rect& screen, float pixelsPerUnit, const Rect* clip) override {
    // Only graphics wholly outside the mask are dropped. A partly covered one is added at full
    // size, and the surrounding push and pop commands cut it.
    if (clip) {
      Rect visible = Rect::Intersect(*clip, screen);
      if (visible.width <= 0.0f || visible.height <= 0.0f) return;  // wholly masked
    }
    g.Populate(list_, screen, pixelsPerUnit);
  }
  // Built in place: g++ 12 warns, wrongly, about moving a variant made from a temporary.
  void OnPushClip(const Rect& clip) override { list_.commands.emplace_back(std::in_place_type<UiPushClip>, UiPushClip{clip}); }
  void OnPopClip() override { list_.commands.emplace_back(std::in_place_type<UiPopClip>); }

 private:
  UiDrawList& list_;
};

// Finds the raycast targets under a point: the top one, and into `all` (when given) every one,
// bottom first.
class HitVisitor final : public UiTreeWalker::Visitor {
 public:
  HitVisitor(Vector2 point, std::vector<GameObject*>* all) : Visitor(Purpose::HitTest), point_(point), all_(all) {}
  void OnGraphic(Graphic& g, const Rect& screen, float, const Rect* clip) override {
    if (!g.raycastTarget() || !screen.Contains(point_) || (clip && !clip->Contains(point_))) return;
    // An object with several graphics is listed once. Comparing with the last entry is enough,
    // because the walk visits an object's graphics one after another, before its children.
    if (all_ && (all_->empty() || all_->back() != &g.gameObject())) all_->push_back(&g.gameObject());
    // Overwritten on each hit: the walk goes back to front, so the last one is on top.
    top = &g.gameObject();
  }
  GameObject* top = nullptr;

 private:
  Vector2 point_;
  std::vector<GameObject*>* all_;
};

// Only the walk's own layout is wanted.
class LayoutVisitor final : public UiTreeWalker::Visitor {
 public:
  LayoutVisitor() : Visitor(Purpose::Layout) {}
  void OnGraphic(Graphic&, const Rect&, float, const Rect*) override {}
};

}  // namespace

UiSystem::UiSystem(Runtime& runtime)
    : runtime_(runtime),
      router_([this](Vector2 p) { return Raycast(p); }),
      measurer_(std::make_shared<FixedAdvanceTextMeasurer>()) {
  routeHook_ = runtime.loop().AddHook(FramePhase::Update, kRouteOrder, [this] { Route(); });
  buildHook_ = runtime.loop().AddHook(FramePhase::EndOfFrame, kBuildOrder, [this] { drawListStale_ = true; });
  // Its own runtime's input, even when made while another runtime is current.
  runtime.context().Get<InputState>().overUi = [this] { return IsPointerOverUi(); };
}

UiSystem::~UiSystem() {
  // The hooks and the overUi callback capture this, so none of them may outlive the module.
  runtime_.loop().RemoveHook(routeHook_);
  runtime_.loop().RemoveHook(buildHook_);
  if (auto* input = runtime_.context().Find<InputState>()) input->overUi = nullptr;
}

void UiSystem::AddCanvas(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) { std::erase(canvases_, &canvas); }

std::vector<Canvas*> UiSystem::SortedCanvases() const {
  std::vector<Canvas*> sorted;
  SortCanvases(sorted);
  return sorted;
}

// An insertion sort: stable like std::stable_sort, without its buffer, and quick for a handful.
void UiSystem::SortCanvases(std::vector<Canvas*>& sorted) const {
  sorted.clear();
  // Only root canvases start a walk. The walker descends through children, so starting again
  // inside a tree would visit the same graphics twice.
  for (Canvas* c : canvases_)
    if (c->isRootCanvas()) sorted.push_back(c);
  const auto before = [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
    return a->enableSequence() < b->enableSequence();
  };
  // Sorting orders 5, 0, 5 become 0, 5, 5: the 0 moves ahead of the first 5, and the second 5
  // stays behind it because it was enabled later.
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    Canvas* c = sorted[i];
    std::size_t j = i;
    for (; j > 0 && before(c, sorted[j - 1]); --j) sorted[j] = sorted[j - 1];
    sorted[j] = c;
  }
}

template <typename Visitor>
void UiSystem::Walk(Visitor& visitor) {
  if (walking_) {
    // A walk started from inside another, say by a raycast in a callback, must not re-sort sorted_
    // while the outer loop iterates over it.
    UiTreeWalker::Walk(SortedCanvases(), visitor);
    return;
  }
  walking_ = true;
  // A destructor clears the flag even if a visitor throws; left set, it would make each later walk
  // allocate its own list.
  struct Done {
    bool& walking;
    ~Done() { walking = false; }
  } done{walking_};
  SortCanvases(sorted_);
  UiTreeWalker::Walk(sorted_, visitor);
}

void UiSystem::UpdateLayout() {
  LayoutVisitor visitor;
  Walk(visitor);
}

void UiSystem::Route() {
  // Lays out first, so that handlers run against this frame's geometry.
  UpdateLayout();
  router_.Process(Input::pointer());
}

const UiDrawList& UiSystem::drawList() {
  if (drawListStale_) BuildDrawList();
  return drawList_;
}

void UiSystem::BuildDrawList() {
  // Cleared before the walk, so a drawList call made during the build returns the list as it
  // stands instead of starting another build.
  drawListStale_ = false;
  drawList_.Clear();
  drawList_.screenWidth = Screen::width();
  drawList_.screenHeight = Screen::height();
  DrawVisitor visitor(drawList_);
  Walk(visitor);
}

std::vector<GameObject*> UiSystem::RaycastAll(Vector2 screenPoint) {
  std::vector<GameObject*> hits;
  HitVisitor visitor(screenPoint, &hits);
  Walk(visitor);
  std::reverse(hits.begin(), hits.end());
  return hits;
}

GameObject* UiSystem::Raycast(Vector2 screenPoint) {
  HitVisitor visitor(screenPoint, nullptr);  // the top one only: nothing to allocate
  Walk(visitor);
  return visitor.top;
}

bool UiSystem::IsPointerOverUi() { return Raycast(Input::pointer().position) != nullptr; }

void UiSystem::SetTextMeasurer(std::shared_ptr<const ITextMeasurer> measurer) {
  // Null is replaced here because textMeasurer dereferences measurer_ without a check.
  measurer_ = measurer ? std::move(measurer) : std::make_shared<FixedAdvanceTextMeasurer>();
}

}  // namespace Engine::Ui
