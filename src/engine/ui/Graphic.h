#pragma once
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiDrawList.h"

namespace Engine {
template <typename Self>
class Fields;
}

namespace Engine::Ui {

class RectTransform;

/// Base of everything drawn in a canvas: a colour and whether the pointer can hit it.
/// A graphic covers its RectTransform's rectangle; one whose width or height is zero or negative
/// draws nothing and is never hit. The UI system calls Populate once per frame while the graphic
/// is enabled and active, in hierarchy order, to add its commands to the draw list.
class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  /// When false the pointer goes through this graphic to whatever lies below it.
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }
  /// A colour multiplied into the drawn colour by the control that owns the graphic (a button's
  /// pressed and disabled tints); white leaves the colour as it is.
  Color tint() const { return tint_; }
  void SetTint(Color c) { tint_ = c; }
  /// The colour as drawn: color × tint.
  Color drawColor() const { return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a}; }

  RectTransform& rectTransform();
  /// The screen rectangle this graphic covers, or null when it covers nothing.
  bool ScreenRect(Rect& out);

  /// Adds this graphic's commands for its screen rectangle; `pixelsPerUnit` is the element's
  /// screen pixels per canvas unit (canvas scale × local scales).
  virtual void Populate(UiDrawList& list, const Rect& screen, float pixelsPerUnit) = 0;

 protected:
  Graphic() = default;
  /// The designer fields every graphic has: "color", "raycastTarget".
  template <typename S>
  static void DescribeGraphic(Fields<S>& f) {
    f.Field("color", &Graphic::color_).Field("raycastTarget", &Graphic::raycastTarget_);
  }

  /// Makes sure the object has a RectTransform. Overrides of these three call the base.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  Color color_ = Color::white;
  bool raycastTarget_ = true;

 private:
  Color tint_ = Color::white;
  Handle<RectTransform> attached_;  // the rectangle whose graphics list holds this one while enabled
};

}  // namespace Engine::Ui
