#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Engine {
template <typename Self>
class Fields;
}

namespace Engine::Ui {

class RectTransform;

/// Clips the object's children to its rectangle, for drawing and for the pointer alike (a
/// progress bar's filler, a scroll view's content). Masks nest: a child of two masks shows only
/// where both let it. showMaskGraphic false hides the object's own graphic but keeps the clip.
/// Clipping follows the screen rectangle, so rotated masks clip to their bounding box.
class Mask final : public Component {
 public:
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool value) { showMaskGraphic_ = value; }

  static void Describe(Fields<Mask>& f);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool showMaskGraphic_ = true;
  Handle<RectTransform> attached_;
};

}  // namespace Engine::Ui
