/*
 * Turns a ScrollRect's content into pages and eases it towards the current one. Each LateUpdate
 * lays the pages out, then either yields to a running drag, settles a finished one, or moves a
 * gliding content a step. Page changes after Awake go through SetPage, which clamps, starts the
 * glide and raises the event, so dragging and GoToScreen behave alike.
 */
#include "engine/ui/HorizontalScrollSnap.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Engine::Ui {

void HorizontalScrollSnap::Describe(Fields<HorizontalScrollSnap>& f) {
  f.Field("startingScreen", &HorizontalScrollSnap::startingScreen_)
      .Field("swipeThreshold", &HorizontalScrollSnap::swipeThreshold_)
      .Field("transitionSpeed", &HorizontalScrollSnap::transitionSpeed_);
}

void HorizontalScrollSnap::Awake() {
  scroll_ = GetComponent<ScrollRect>();
  if (ScrollRect* s = scroll_.Get()) {
    s->SetInertia(false);
    s->SetVertical(false);
    s->SetHorizontal(true);
  }
  page_ = std::max(0, startingScreen_);
  // Makes the first LateUpdates glide to the starting page; no event is raised for it.
  gliding_ = true;
}

RectTransform* HorizontalScrollSnap::Content() const {
  ScrollRect* s = scroll_.Get();
  return s ? s->content() : nullptr;
}

float HorizontalScrollSnap::PageWidth() const {
  ScrollRect* s = scroll_.Get();
  return s ? s->viewport().size().x : 0.0f;
}

int HorizontalScrollSnap::pageCount() const {
  RectTransform* content = Content();
  if (!content) return 0;
  int count = 0;
  for (Transform* t : content->transform().children())
    if (t->gameObject().activeSelf() && t->GetComponent<RectTransform>()) ++count;
  return count;
}

void HorizontalScrollSnap::LayoutPages() {
  RectTransform* content = Content();
  if (!content) return;
  const float width = PageWidth();
  int index = 0;
  for (Transform* t : content->transform().children()) {
    RectTransform* page = t->GetComponent<RectTransform>();
    if (!page || !t->gameObject().activeSelf()) continue;
    // Pins each page to the content's left edge at full height, so a width of 300 puts the pages
    // at x 0, 300 and 600. The filter must match pageCount's, or page numbers and positions drift
    // apart.
    page->SetAnchors({0, 0}, {0, 1});
    page->SetPivot({0, 0.5f});
    page->SetSizeDelta({width, 0});
    page->SetAnchoredPosition({width * static_cast<float>(index++), 0});
  }
  // Saved before the anchors and pivot change, so that the scroll offset survives the layout.
  Vector2 position = content->anchoredPosition();
  content->SetAnchors({0, 0}, {0, 1});
  content->SetPivot({0, 0.5f});
  content->SetSizeDelta({width * static_cast<float>(index), 0});
  content->SetAnchoredPosition({position.x, 0});
}

void HorizontalScrollSnap::SetPage(int page) {
  page = std::clamp(page, 0, std::max(0, pageCount() - 1));
  // Set even when the page stays the same: a short drag must still glide back into place.
  gliding_ = true;
  if (page == page_) return;
  page_ = page;
  OnSelectionPageChangedEvent.Invoke(page_);
}

void HorizontalScrollSnap::GoToScreen(int page) { SetPage(page); }

void HorizontalScrollSnap::AddChild(GameObject& page) {
  if (RectTransform* content = Content()) page.transform().SetParent(&content->transform(), false);
  LayoutPages();
}

void HorizontalScrollSnap::RemoveAllChildren() {
  if (RectTransform* content = Content()) {
    // Works on a copy, because unparenting changes the list being walked.
    std::vector<Transform*> pages = content->transform().children();
    for (Transform* t : pages) t->SetParent(nullptr, false);
    content->SetAnchoredPosition({0, 0});
  }
  LayoutPages();
  SetPage(0);
}

void HorizontalScrollSnap::LateUpdate() {
  RectTransform* content = Content();
  ScrollRect* scroll = scroll_.Get();
  if (!content || !scroll) return;
  LayoutPages();
  const float width = PageWidth();
  const float x = content->anchoredPosition().x;
  if (scroll->isDragging()) {
    if (!wasDragging_) dragStartX_ = x;
    wasDragging_ = true;
    gliding_ = false;
    return;
  }
  if (wasDragging_) {
    // The drag has ended: a long enough swipe turns the page, a short one settles on the nearest.
    wasDragging_ = false;
    const float moved = x - dragStartX_;
    // With width 1000 and threshold 0.2, dragging from -1000 to -1250 turns page 1 to 2; stopping
    // at -1150 rounds 1.15 back to 1. A swipe turns one page, however long.
    if (width > 0.0f && std::abs(moved) > swipeThreshold_ * width)
      SetPage(page_ + (moved < 0.0f ? 1 : -1));
    else
      SetPage(width > 0.0f ? static_cast<int>(std::lround(-x / width)) : 0);
  }
  if (!gliding_) return;
  const float target = -width * static_cast<float>(page_);
  // Capped at 1 so that a long frame lands on the target instead of overshooting it.
  const float step = std::min(1.0f, Time::unscaledDeltaTime() * transitionSpeed_);
  float next = x + (target - x) * step;
  // Each step covers just a fraction of the remaining distance, so the last half unit is snapped
  // to end the glide.
  if (std::abs(target - next) < 0.5f) {
    next = target;
    gliding_ = false;
  }
  content->SetAnchoredPosition({next, content->anchoredPosition().y});
}

}  // namespace Engine::Ui
