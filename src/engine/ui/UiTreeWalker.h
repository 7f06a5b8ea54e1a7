#pragma once
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/ui/Rect.h"

namespace Engine {
class Transform;
}

namespace Engine::Ui {

class Canvas;
class Graphic;
class RectTransform;

/// Visits the graphics of the given canvases in drawing order, back to front: canvases in the
/// order given, then each tree depth first, an object's graphics before its children, siblings
/// in sibling order. Objects that are inactive or have no RectTransform are skipped with their
/// children. Lays out every element it passes (parents first, layout groups before their
/// children). Beyond the layout it works out only what its visitor's purpose needs: a walk runs
/// every frame and for every hit test, so an element that cannot be hit costs a hit test no
/// screen rectangle. Internal to the UI system.
class UiTreeWalker {
 public:
  class Visitor {
   public:
    /// What a walk is for.
    enum class Purpose {
      Layout,   // the layout alone: no graphic is visited, no clip is pushed
      HitTest,  // graphics that are raycast targets, with their clips; pixelsPerUnit is 0
      Draw,     // every graphic, with its clip and its pixels per unit
    };
    explicit Visitor(Purpose purpose) : purpose_(purpose) {}
    virtual ~Visitor() = default;
    Purpose purpose() const { return purpose_; }
    /// An enabled graphic covering `screen` (screen pixels); `clip` is the enclosing masks'
    /// rectangle, or null outside every mask.
    virtual void OnGraphic(Graphic& graphic, const Rect& screen, float pixelsPerUnit, const Rect* clip) = 0;
    virtual void OnPushClip(const Rect&) {}
    virtual void OnPopClip() {}

   private:
    Purpose purpose_;
  };

  static void Walk(const std::vector<Canvas*>& canvases, Visitor& visitor);

 private:
  static void WalkObject(Transform& t, Visitor& visitor, const Rect* clip, const RectTransform* parent,
                         Vector2 parentSize);
};

}  // namespace Engine::Ui
