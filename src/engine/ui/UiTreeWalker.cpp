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
    WalkObject(canvas->transform(), visitor, nullptr);
  }
}

void UiTreeWalker::WalkObject(Transform& t, Visitor& visitor, const Rect* clip) {
  GameObject& object = t.gameObject();
  if (!object.activeInHierarchy()) return;
  RectTransform* rect = nullptr;
  Mask* mask = nullptr;
  LayoutGroup* group = nullptr;
  for (const auto& c : object.components()) {
    if (auto* r = dynamic_cast<RectTransform*>(c.get()))
      rect = r;
    else if (auto* m = dynamic_cast<Mask*>(c.get()); m && m->enabled())
      mask = m;
    else if (auto* g = dynamic_cast<LayoutGroup*>(c.get()); g && g->enabled())
      group = g;
  }
  if (!rect) return;
  rect->Sync();
  if (group) group->Arrange();  // may resize this rectangle (fitContent) and moves the children
  const Vector2 size = rect->size();
  const bool hasArea = size.x > 0.0f && size.y > 0.0f;
  const Rect screen = rect->ScreenRectUnsynced();
  if (hasArea && (!mask || mask->showMaskGraphic())) {
    const float pixelsPerUnit = std::abs(t.lossyScale().y);
    for (const auto& c : object.components())
      if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) visitor.OnGraphic(*g, screen, pixelsPerUnit, clip);
  }
  Rect inner;
  if (mask) {
    inner = hasArea ? (clip ? Rect::Intersect(*clip, screen) : screen) : Rect{screen.x, screen.y, 0.0f, 0.0f};
    clip = &inner;
    visitor.OnPushClip(inner);
  }
  for (Transform* child : t.children()) WalkObject(*child, visitor, clip);
  if (mask) visitor.OnPopClip();
}

}  // namespace Engine::Ui
