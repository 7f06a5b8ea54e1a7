/*
 * Ties a graphic to its object's rectangle, listing it there from enable to disable.
 */
#include "engine/ui/Graphic.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Ui {

RectTransform& Graphic::rectTransform() {
  if (RectTransform* r = GetComponent<RectTransform>()) return *r;
  return gameObject().AddComponent<RectTransform>();
}

void Graphic::Awake() { rectTransform(); }

void Graphic::OnEnable() {
  attached_ = &rectTransform();
  attached_->graphics_.push_back(this);
}

void Graphic::OnDisable() {
  // Uses the handle taken at enabling; if that rectangle is gone, there is no list to leave.
  if (RectTransform* r = attached_.Get()) std::erase(r->graphics_, this);
  attached_.Reset();
}

bool Graphic::ScreenRect(Rect& out) {
  RectTransform& r = rectTransform();
  Vector2 size = r.size();
  if (size.x <= 0.0f || size.y <= 0.0f) return false;
  out = r.screenRect();
  // On this failure `out` has already been overwritten.
  return out.width > 0.0f && out.height > 0.0f;
}

}  // namespace Engine::Ui
