#include "engine/ui/UiTreeWalker.h"

#include <cmath>
#include <typeinfo>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Ui {
namespace {

using Purpose = UiTreeWalker::Visitor::Purpose;

// The object's RectTransform. The class is final, so comparing dynamic types finds it without a
// cast per component; the first component is always the Transform.
RectTransform* RectOf(const GameObject& object) {
  const auto& components = object.components();
  for (std::size_t i = 1; i < components.size(); ++i)
    if (typeid(*components[i]) == typeid(RectTransform)) return static_cast<RectTransform*>(components[i].get());
  return nullptr;
}

// Whether the visitor is shown any of these graphics.
bool WantsAny(Purpose purpose, const std::vector<Graphic*>& graphics) {
  if (purpose == Purpose::Draw) return !graphics.empty();
  if (purpose == Purpose::Layout) return false;
  for (const Graphic* g : graphics)
    if (g->raycastTarget()) return true;
  return false;
}

}  // namespace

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
  RectTransform* rect = RectOf(object);
  if (!rect) return;
  // Each child is given its parent's size: no element looks up the tree for it.
  rect->SyncAt(rect->ReferencePointIn(parent, parentSize));
  Vector2 size = rect->SizeIn(parentSize);
  if (rect->group_) {
    rect->group_->Arrange();  // may resize this rectangle (fitContent) and moves the children
    size = rect->SizeIn(parentSize);
  }
  const Purpose purpose = visitor.purpose();
  Mask* mask = purpose == Purpose::Layout ? nullptr : rect->mask_;  // a layout walk has no clips
  const bool showsGraphics = (!mask || mask->showMaskGraphic()) && WantsAny(purpose, rect->graphics_);
  const bool hasArea = size.x > 0.0f && size.y > 0.0f;
  Rect screen;
  if (mask || (showsGraphics && hasArea)) screen = rect->ScreenRectUnsynced(size);
  if (showsGraphics && hasArea) {
    const float pixelsPerUnit = purpose == Purpose::Draw ? std::abs(t.lossyScale().y) : 0.0f;
    for (Graphic* g : rect->graphics_)
      if (purpose == Purpose::Draw || g->raycastTarget()) visitor.OnGraphic(*g, screen, pixelsPerUnit, clip);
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
