/*
 * Tells both colliders of each touch event about the other: first the PhysicsListener components
 * on the collider's object and on its body's object, then the collider's own events. The callbacks
 * may destroy or disable what is still to be told, so Deliver and Send hold handles across them
 * and check again before going on. The component and listener lists are members reused from one
 * Send to the next.
 */
#include "engine/physics/detail/EventDelivery.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletScene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace Engine {
namespace {

using Kind = PairEvent::Kind;

const char* NameOf(Kind kind) {
  switch (kind) {
    case Kind::TriggerEnter: return "OnTriggerEnter";
    case Kind::TriggerExit: return "OnTriggerExit";
    case Kind::CollisionEnter: return "OnCollisionEnter";
    case Kind::CollisionExit: return "OnCollisionExit";
  }
  return "";
}

// A std::exception is logged with the callback's name and the component's, and delivery goes on
// with the next listener; an exception of another type passes through.
template <typename Call>
void Guarded(Kind kind, const Component& where, Call&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error("physics", std::string(e.what()) + " (in " + NameOf(kind) + " of " + where.name() + ")");
  }
}

Collision CollisionFor(Collider& self, Collider& other, const PairEvent& e, bool selfIsLow) {
  Collision c;
  c.collider = &other;
  c.rigidbody = other.attachedRigidbody();
  c.gameObject = &other.gameObject();
  c.point = e.point;
  // The event's normal runs from high toward low, so after this it runs from `other` toward `self`
  // for either side.
  c.normal = selfIsLow ? e.normal : -e.normal;
  return c;
}

void Tell(PhysicsListener& l, Kind kind, Collider& other, const Collision& collision) {
  switch (kind) {
    case Kind::TriggerEnter: l.OnTriggerEnter(other); break;
    case Kind::TriggerExit: l.OnTriggerExit(other); break;
    case Kind::CollisionEnter: l.OnCollisionEnter(collision); break;
    case Kind::CollisionExit: l.OnCollisionExit(collision); break;
  }
}

void Raise(Collider& self, Kind kind, Collider& other, const Collision& collision) {
  switch (kind) {
    case Kind::TriggerEnter: self.OnTriggerEntered.Invoke(other); break;
    case Kind::TriggerExit: self.OnTriggerExited.Invoke(other); break;
    case Kind::CollisionEnter: self.OnCollisionEntered.Invoke(collision); break;
    case Kind::CollisionExit: self.OnCollisionExited.Invoke(collision); break;
  }
}

}  // namespace

void EventDelivery::AddListeners(GameObject& object) {
  components_.clear();
  object.GetComponents<Component>(components_);
  for (Component* c : components_)
    if (dynamic_cast<PhysicsListener*>(c)) listeners_.emplace_back(c);
}

// The collider's own object, then its body's object when that is another one.
void EventDelivery::GatherListeners(Collider& self) {
  listeners_.clear();
  AddListeners(self.gameObject());
  // A body on the collider's own object is skipped, or its listeners would be told twice.
  if (Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != &self.gameObject())
    AddListeners(body->gameObject());
}

void EventDelivery::Send(Collider& self, Collider& other, const PairEvent& e, bool selfIsLow) {
  Handle<Collider> selfAlive(self), otherAlive(other);
  const bool touch = e.kind == Kind::CollisionEnter || e.kind == Kind::CollisionExit;
  const Collision collision = touch ? CollisionFor(self, other, e, selfIsLow) : Collision{};
  GatherListeners(self);
  for (const Handle<Component>& h : listeners_) {
    Component* c = h.Get();
    // Checked before each call, since an earlier listener may have destroyed or disabled this one,
    // or destroyed `other`. The loss of `self` does not stop the loop; it stops the collider's own
    // events below.
    if (!c || !c->isActiveAndEnabled() || !otherAlive) continue;
    // The cast cannot give null: AddListeners kept only components that passed it.
    Guarded(e.kind, *c, [&] { Tell(*dynamic_cast<PhysicsListener*>(c), e.kind, other, collision); });
  }
  if (selfAlive && otherAlive) Guarded(e.kind, self, [&] { Raise(self, e.kind, other, collision); });
}

void EventDelivery::Deliver(const std::vector<PairEvent>& events, const BulletScene& scene) {
  for (const PairEvent& e : events) {
    Collider* low = scene.FindLive(e.low);
    Collider* high = scene.FindLive(e.high);
    if (!low || !high) continue;
    // A lone trigger is told first; otherwise the lower id is. With a solid collider 3 and a
    // trigger 8, 8 hears first, then 3.
    const bool highFirst = high->isTrigger() && !low->isTrigger();
    Collider& first = highFirst ? *high : *low;
    Collider& second = highFirst ? *low : *high;
    Handle<Collider> firstAlive(first), secondAlive(second);
    Send(first, second, e, !highFirst);
    // If the first side's callbacks destroyed either collider, the second side is not told. The
    // second side is the low one exactly when the high one went first, hence `highFirst` as its
    // selfIsLow.
    if (firstAlive && secondAlive) Send(second, first, e, highFirst);
  }
  listeners_.clear();  // no life tokens held between steps
}

}  // namespace Engine
