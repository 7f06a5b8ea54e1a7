#pragma once
#include <cstdint>

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Engine {
template <typename Self>
class Fields;
}

namespace Engine::Ui {

class RectTransform;

/// The root of a UI tree drawn over the screen. Its rectangle covers the whole screen in canvas
/// units, scaled from the reference resolution (1080 × 1920 unless set):
///
///   scale = 2 ^ lerp(log2(screenW / refW), log2(screenH / refH), matchWidthOrHeight)
///
/// so with matchWidthOrHeight 0 (the default) the canvas is always refW units wide and its height
/// follows the screen's shape; with 1 it is always refH units high; in between the two are
/// blended in log space. One canvas unit is `scale` screen pixels; a sprite pixel is one unit.
///
/// The canvas drives its own object's Transform (position at the screen point of its pivot,
/// local scale (scale, scale, 1), no rotation), so children's world positions are screen pixels.
/// Put canvases at the root of their scene. Canvases draw by sortingOrder (higher on top), equal
/// orders in the order they were enabled. A canvas below another canvas is an ordinary part of
/// the outer one. Needs a RectTransform on its object (added when missing).
class Canvas final : public Component {
 public:
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  Vector2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 r);
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);

  /// Screen pixels per canvas unit for the current screen size.
  float scaleFactor() const;
  /// True unless another canvas is above it in the hierarchy.
  bool isRootCanvas() const;
  RectTransform& rectTransform();
  /// Sequence number of the last enabling; orders canvases of equal sorting order.
  unsigned long long enableSequence() const { return enableSequence_; }

  /// Fits its rectangle and Transform to the screen (cheap when nothing changed).
  void Refresh();

  /// The scale rule above, for a screen of the given size.
  static float ScaleFor(Vector2 screen, Vector2 reference, float match);

  static void Describe(Fields<Canvas>& f);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Handle<RectTransform> rect_;
  int sortingOrder_ = 0;
  Vector2 referenceResolution_{1080.0f, 1920.0f};
  float match_ = 0.0f;
  unsigned long long enableSequence_ = 0;
  bool refreshing_ = false;
  // What the last Refresh fitted to; it returns at once while all of it still holds.
  int fittedWidth_ = 0, fittedHeight_ = 0;
  Vector2 fittedReference_;
  float fittedMatch_ = -1.0f;
  Vector2 fittedPivot_;
  std::uint64_t fittedVersion_ = 0;
};

}  // namespace Engine::Ui
