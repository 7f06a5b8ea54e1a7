#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Engine {
class GameObject;
template <typename Self>
class Fields;
}  // namespace Engine

namespace Engine::Ui {

class RectTransform;
class ScrollRect;

/// A horizontal pager on a ScrollRect of the same object: the content's active children are the
/// pages, each as wide as the viewport and side by side in sibling order. When a drag ends (by
/// the pointer, or by handlers that pass their drags on to the scroll view) the content glides to
/// a page: the next one in the drag's direction once the drag went further than swipeThreshold ×
/// the page width, otherwise the nearest. OnSelectionPageChangedEvent tells the new page number.
/// The scroll view's inertia is switched off; the pager does the gliding (unscaled time).
class HorizontalScrollSnap final : public Component {
 public:
  int currentPage() const { return page_; }
  int pageCount() const;
  /// Glides to `page` (clamped to the pages there are).
  void GoToScreen(int page);
  /// Makes `page` the last page; its local placement is kept, not its world placement.
  void AddChild(GameObject& page);
  /// Takes every page out of the content (to the root of its scene) and goes back to page 0.
  void RemoveAllChildren();

  float swipeThreshold() const { return swipeThreshold_; }
  void SetSwipeThreshold(float fraction) { swipeThreshold_ = fraction; }
  float transitionSpeed() const { return transitionSpeed_; }
  void SetTransitionSpeed(float perSecond) { transitionSpeed_ = perSecond; }

  /// Raised with the page the pager settles towards, whenever that page changes.
  Event<int> OnSelectionPageChangedEvent;

  static void Describe(Fields<HorizontalScrollSnap>& f);

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  RectTransform* Content() const;
  float PageWidth() const;
  void LayoutPages();
  void SetPage(int page);

  int startingScreen_ = 0;
  float swipeThreshold_ = 0.2f;
  float transitionSpeed_ = 10.0f;
  Handle<ScrollRect> scroll_;
  int page_ = 0;
  bool gliding_ = false;
  bool wasDragging_ = false;
  float dragStartX_ = 0.0f;
};

}  // namespace Engine::Ui
