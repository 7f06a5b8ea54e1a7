#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/ui/ITextMeasurer.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiDrawList.h"

namespace Engine {
class GameObject;
class Runtime;
}  // namespace Engine

namespace Engine::Ui {

class Canvas;

/// The UI module of a runtime (runtime.Module<UiSystem>(); canvases make it when they first
/// enable). It works headless: layout, hit tests and event routing need no renderer, so tests
/// and replays press buttons through Input like a player.
///
/// Each frame, on the frame thread:
///   Update, order -900 (after input is polled at -1000, before components and ticks): lays out
///     every canvas and routes the primary pointer's frame to the UI's handlers (PointerRouter)
///   EndOfFrame, order 900 (after destruction; the renderer draws at a higher order, 1000):
///     builds the draw list
///
/// It also answers Input::IsPointerOverUi() for gameplay input while it lives: true when the
/// pointer is over an active raycast target of an enabled canvas.
class UiSystem {
 public:
  static constexpr int kRouteOrder = -900;
  static constexpr int kBuildOrder = 900;

  explicit UiSystem(Runtime& runtime);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  /// This frame's drawing, back to front (see UiDrawList.h): built when first asked for after a
  /// frame's end, so a run that draws nothing (headless) never builds one.
  const UiDrawList& drawList();
  /// Builds the draw list now.
  void BuildDrawList();
  /// Fits every canvas to the screen and brings every active element's Transform up to date
  /// with its layout (the Update hook does this every frame).
  void UpdateLayout();

  /// The top raycast target under a screen point, or null: the graphic drawn last there among
  /// enabled graphics with raycastTarget, inside every enclosing mask.
  GameObject* Raycast(Vector2 screenPoint);
  /// Every raycast target under the point, top first.
  std::vector<GameObject*> RaycastAll(Vector2 screenPoint);
  /// True when the primary pointer is over a raycast target now.
  bool IsPointerOverUi();

  PointerRouter& router() { return router_; }

  /// Replaces the text measurer (the renderer's font metrics); null restores the fixed advance.
  void SetTextMeasurer(std::shared_ptr<const ITextMeasurer> measurer);
  const ITextMeasurer& textMeasurer() const { return *measurer_; }

  /// Enabled canvases in drawing order: by sorting order, then by when they were enabled.
  std::vector<Canvas*> SortedCanvases() const;

 private:
  friend class Canvas;
  void AddCanvas(Canvas& canvas);
  /// Numbers canvases in the order they were enabled (ties in sorting order go by it).
  unsigned long long NextEnableSequence() { return ++enableSequence_; }
  void RemoveCanvas(Canvas& canvas);
  void Route();
  /// Walks the canvases in drawing order, sorted into storage kept from walk to walk (a walk
  /// started inside another sorts into its own), so that a frame's layout and hit tests
  /// allocate nothing.
  template <typename Visitor>
  void Walk(Visitor& visitor);
  void SortCanvases(std::vector<Canvas*>& sorted) const;

  Runtime& runtime_;
  std::uint64_t routeHook_;
  std::uint64_t buildHook_;
  std::vector<Canvas*> canvases_;
  std::vector<Canvas*> sorted_;  // Walk's storage
  bool walking_ = false;         // sorted_ is being walked
  unsigned long long enableSequence_ = 0;
  PointerRouter router_;
  UiDrawList drawList_;
  bool drawListStale_ = true;  // a frame ended since the list was built
  std::shared_ptr<const ITextMeasurer> measurer_;
};

}  // namespace Engine::Ui
