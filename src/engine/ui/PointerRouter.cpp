/*
 * Turns per-frame pointer states into down, drag, up and click calls on scene components. Process
 * picks which of Press, Move and Release a frame needs, and all three work on one
 * PointerEventData, data_, which Press resets and the handlers receive by reference. The chosen
 * objects are kept there as handles, so a later step looks them up again and Execute does nothing
 * for one that has gone.
 */
#include "engine/ui/PointerRouter.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace Engine::Ui {
namespace {

// A disabled handler does not count, so the upward search in HandlerObject passes it by and may
// settle on a parent instead.
template <typename H>
bool Handles(const GameObject& object) {
  for (const auto& c : object.components())
    if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
  return false;
}

// The nearest object from `start` upwards with an enabled handler of kind H.
template <typename H>
GameObject* HandlerObject(GameObject* start) {
  for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent())
    if (Handles<H>(t->gameObject())) return &t->gameObject();
  return nullptr;
}

// Calls `call` on every enabled handler of kind H on `object`; errors are logged one by one.
template <typename H, typename Call>
void Execute(GameObject* object, PointerEventData& data, Call call) {
  if (!object) return;
  // Targets are gathered as handles before the first call because a handler may destroy or disable
  // components. Each one is checked again just before its turn.
  std::vector<Handle<Component>> targets;
  for (const auto& c : object->components())
    if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
  for (const Handle<Component>& target : targets) {
    Component* c = target.Get();
    if (!c || !c->isActiveAndEnabled()) continue;
    try {
      call(*dynamic_cast<H*>(c), data);
    } catch (const std::exception& e) {
      Log::Error("ui", std::string("UI event handler on \"") + object->name() + "\" failed: " + e.what());
    }
  }
}

}  // namespace

void PointerRouter::Process(const PointerFrame& pointer) {
  if (pointer.wentDown) {
    if (pressed_) Release(data_.position, false);  // a press without a release: close it first
    Press(pointer.position);
  } else if (pressed_ && (pointer.held || pointer.wentUp)) {
    Move(pointer.position);
  }
  // Not an else of the block above: a frame with both wentDown and wentUp presses and releases in
  // one call, so a quick tap still clicks.
  if (pressed_ && pointer.wentUp) {
    Release(pointer.position, true);
  } else if (pressed_ && !pointer.held && !pointer.wentDown) {
    Release(data_.position, false);  // the pointer went away without a release
  }
}

void PointerRouter::Cancel() {
  if (pressed_) Release(data_.position, false);
}

void PointerRouter::Press(Vector2 position) {
  data_ = PointerEventData{};
  data_.position = data_.pressPosition = position;
  data_.eligibleForClick = true;
  GameObject* hit = raycast_(position);
  data_.pointerCurrentRaycast = data_.pointerPressRaycast = hit;
  pressed_ = true;

  GameObject* press = HandlerObject<IPointerDownHandler>(hit);
  Execute<IPointerDownHandler>(press, data_, [](auto& h, auto& d) { h.OnPointerDown(d); });
  // The click handler is only a fallback. If a child handles clicks and its parent handles downs,
  // the parent takes the press, and Release then finds the child as click handler, so no click is
  // sent.
  if (!press) press = HandlerObject<IPointerClickHandler>(hit);
  data_.pointerPress = press;

  GameObject* drag = HandlerObject<IDragHandler>(hit);
  data_.pointerDrag = drag;
  Execute<IInitializePotentialDragHandler>(drag, data_, [](auto& h, auto& d) { h.OnInitializePotentialDrag(d); });
}

void PointerRouter::Move(Vector2 position) {
  data_.delta = position - data_.position;
  data_.position = position;
  // A still pointer stops here, without a raycast or an OnDrag.
  if (data_.delta == Vector2::zero) return;
  data_.pointerCurrentRaycast = raycast_(position);
  GameObject* drag = data_.pointerDrag.Get();
  if (!drag) return;
  if (!data_.dragging) {
    const float moved = (position - data_.pressPosition).sqrMagnitude();
    // Squares are compared to avoid a root. With a threshold of 10, a move of (6, 7) gives 85 <
    // 100 and waits, while (6, 8) gives 100 and starts the drag.
    if (data_.useDragThreshold && moved < dragThreshold_ * dragThreshold_) return;
    data_.dragging = true;
    data_.eligibleForClick = false;  // a drag never ends in a click
    Execute<IBeginDragHandler>(drag, data_, [](auto& h, auto& d) { h.OnBeginDrag(d); });
    GameObject* press = data_.pointerPress.Get();
    if (press && press != drag) {
      Execute<IPointerUpHandler>(press, data_, [](auto& h, auto& d) { h.OnPointerUp(d); });
      // Forgetting the press keeps Release from sending a second OnPointerUp. An object that takes
      // both press and drag keeps its press until the release.
      data_.pointerPress.Reset();
    }
  }
  // The handle is read again since OnBeginDrag may have destroyed the object. The move that starts
  // a drag also delivers its first OnDrag.
  Execute<IDragHandler>(data_.pointerDrag.Get(), data_, [](auto& h, auto& d) { h.OnDrag(d); });
}

void PointerRouter::Release(Vector2 position, bool allowClick) {
  data_.delta = position - data_.position;
  data_.position = position;
  GameObject* hit = raycast_(position);
  data_.pointerCurrentRaycast = hit;
  pressed_ = false;  // before the handlers: one may start a new gesture's bookkeeping

  GameObject* press = data_.pointerPress.Get();
  Execute<IPointerUpHandler>(press, data_, [](auto& h, auto& d) { h.OnPointerUp(d); });
  if (allowClick && press && data_.eligibleForClick && HandlerObject<IPointerClickHandler>(hit) == press) {
    Execute<IPointerClickHandler>(data_.pointerPress.Get(), data_, [](auto& h, auto& d) { h.OnPointerClick(d); });
    onClick();
  }
  // The drag ends after the up and click calls, so OnPointerUp handlers still see dragging as
  // true.
  if (data_.dragging)
    Execute<IEndDragHandler>(data_.pointerDrag.Get(), data_, [](auto& h, auto& d) { h.OnEndDrag(d); });
  data_.dragging = false;
}

}  // namespace Engine::Ui
