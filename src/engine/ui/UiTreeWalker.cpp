#include "engine/ui/UiTreeWalker.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Ui {

void UiTreeWalker::Walk(const std::vector<Canvas*>& canvases, Visitor& visitor) {
  for (Canvas* canvas : canvases) {
    canvas->Refresh();
    WalkObject(canvas->transform(), visitor, nullptr, nullptr, Vector2::zero);
  }
}

void UiTreeWalker::WalkObject(Transform& t, Visitor& visitor, const Rect* clip, const RectTransform* parent,
                              Vector2 parentSize) {
  GameObject& object = t.gameObject();
  if (!object.activeInHierarchy()) return;
  RectTransform* rect = nullptr;
  for (const auto& c : object.components())
    if ((rect = dynamic_cast<RectTransform*>(c.get()))) break;
  if (!rect) return;
  // Each child is given its parent's size: no element looks up the tree for it.
  rect->SyncAt(rect->ReferencePointIn(parent, parentSize));
  Vector2 size = rect->SizeIn(parentSize);
  if (rect->group_) {
    rect->group_->Arrange();  // may resize this rectangle (fitContent) and moves the children
    size = rect->SizeIn(parentSize);
  }
  const bool hasArea = size.x > 0.0f && size.y > 0.0f;
  const Rect screen = rect->ScreenRectUnsynced(size);
  Mask* mask = rect->mask_;
  if (hasArea && !rect->graphics_.empty() && (!mask || mask->showMaskGraphic())) {
    const float pixelsPerUnit = std::abs(t.lossyScale().y);
    for (Graphic* g : rect->graphics_) visitor.OnGraphic(*g, screen, pixelsPerUnit, clip);
  }
  Rect inner;
  if (mask) {
    inner = hasArea ? (clip ? Rect::Intersect(*clip, screen) : screen) : Rect{screen.x, screen.y, 0.0f, 0.0f};
    clip = &inner;
    visitor.OnPushClip(inner);
  }
  for (Transform* child : t.children()) WalkObject(*child, visitor, clip, rect, size);
  if (mask) visitor.OnPopClip();
}

}  // namespace Engine::Ui
