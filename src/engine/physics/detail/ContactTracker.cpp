#include "engine/physics/detail/ContactTracker.h"

#include <algorithm>
#include <functional>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/core/Assert.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/ObjectLink.h"

namespace Engine {
namespace {

std::uint64_t KeyOf(std::uint32_t a, std::uint32_t b) {
  if (a > b) std::swap(a, b);
  return (static_cast<std::uint64_t>(a) << 32) | b;
}
std::uint32_t Low(std::uint64_t key) { return static_cast<std::uint32_t>(key >> 32); }
std::uint32_t High(std::uint64_t key) { return static_cast<std::uint32_t>(key); }

int DeepestPoint(const btPersistentManifold& m) {
  int best = 0;
  for (int i = 1; i < m.getNumContacts(); ++i)
    if (m.getContactPoint(i).getDistance() < m.getContactPoint(best).getDistance()) best = i;
  return best;
}

}  // namespace

std::size_t ContactTracker::PairHash::operator()(const ContactDispatcher::ObjectPair& p) const {
  const std::size_t a = std::hash<const void*>()(p.first);
  return a ^ (std::hash<const void*>()(p.second) + 0x9e3779b97f4a7c15ull + (a << 6) + (a >> 2));
}

// The pair's touches from its manifolds as they are now, the first manifold (in Bullet's order)
// giving a collider pair's point; then what began and ended against what the pair had.
void ContactTracker::Recompute(const ContactDispatcher& dispatcher, const ContactDispatcher::ObjectPair& pair) {
  const std::vector<btPersistentManifold*>& first = dispatcher.ManifoldsOf(pair.first);
  const std::vector<btPersistentManifold*>& second = dispatcher.ManifoldsOf(pair.second);
  manifolds_.clear();
  for (btPersistentManifold* m : first.size() <= second.size() ? first : second)
    if (ContactDispatcher::PairOf(m->getBody0(), m->getBody1()) == pair) manifolds_.push_back(m);
  std::sort(manifolds_.begin(), manifolds_.end(),
            [](const btPersistentManifold* x, const btPersistentManifold* y) { return x->m_index1a < y->m_index1a; });
  now_.clear();
  for (const btPersistentManifold* m : manifolds_) {
    if (m->getNumContacts() == 0) continue;
    const btManifoldPoint& p = m->getContactPoint(DeepestPoint(*m));
    ColliderState* a = PartAt(m->getBody0(), p.m_index0);
    ColliderState* b = PartAt(m->getBody1(), p.m_index1);
    if (!a || !b || a == b) continue;
    const std::uint64_t key = KeyOf(a->id, b->id);
    if (p.getDistance() > 0.0f && !WasTouching(key)) continue;
    if (std::any_of(now_.begin(), now_.end(), [key](const Touch& t) { return t.key == key; })) continue;
    Vector3 normal = ToEngine(p.m_normalWorldOnB);  // points from body 1 toward body 0
    if (a->id > b->id) normal = -normal;
    const Vector3 point = ToEngine((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
    now_.push_back({key, a->trigger || b->trigger, point, normal, pair});
  }

  auto had = keysOf_.find(pair);
  static const std::vector<std::uint64_t> kNone;
  const std::vector<std::uint64_t>& before = had == keysOf_.end() ? kNone : had->second;
  for (std::uint64_t key : before)
    if (std::none_of(now_.begin(), now_.end(), [key](const Touch& t) { return t.key == key; })) ended_.push_back(key);
  for (const Touch& t : now_)  // a pair that goes on touching keeps what it began with
    if (std::find(before.begin(), before.end(), t.key) == before.end()) began_.push_back(t);
  if (now_.empty()) {
    if (had != keysOf_.end()) keysOf_.erase(had);
    return;
  }
  std::vector<std::uint64_t>& keys = had == keysOf_.end() ? keysOf_[pair] : had->second;
  keys.clear();
  for (const Touch& t : now_) keys.push_back(t.key);
}

// A collider pair that ended on one object pair and began on another in the same step (a
// collider moved to another Bullet object, say) touches throughout: no event.
void ContactTracker::Settle(std::vector<PairEvent>& out) {
  using Kind = PairEvent::Kind;
  std::sort(began_.begin(), began_.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });
  std::sort(ended_.begin(), ended_.end());
  auto now = began_.begin();
  auto gone = ended_.begin();
  while (now != began_.end() || gone != ended_.end()) {
    if (gone == ended_.end() || (now != began_.end() && now->key < *gone)) {
      STICKSTRIDE_ASSERT(!WasTouching(now->key), "a collider pair began on two Bullet object pairs at once");
      out.push_back({now->trigger ? Kind::TriggerEnter : Kind::CollisionEnter, Low(now->key), High(now->key),
                     now->point, now->normal});
      touching_[now->key] = *now;
      ++now;
    } else if (now == began_.end() || *gone < now->key) {
      auto it = touching_.find(*gone);
      STICKSTRIDE_ASSERT(it != touching_.end(), "a collider pair ended without having begun");
      out.push_back({it->second.trigger ? Kind::TriggerExit : Kind::CollisionExit, Low(*gone), High(*gone), {}, {}});
      touching_.erase(it);
      ++gone;
    } else {
      touching_[now->key] = *now;
      ++now;
      ++gone;
    }
  }
  began_.clear();
  ended_.clear();
}

void ContactTracker::Update(ContactDispatcher& dispatcher, std::vector<PairEvent>& out) {
  std::vector<ContactDispatcher::ObjectPair>& changed = dispatcher.ChangedPairs();
  std::sort(changed.begin(), changed.end(), [](const auto& x, const auto& y) {
    const std::less<const btCollisionObject*> before;
    return before(x.first, y.first) || (x.first == y.first && before(x.second, y.second));
  });
  changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
  pairsLooked_ = static_cast<int>(changed.size());
  for (const ContactDispatcher::ObjectPair& pair : changed) Recompute(dispatcher, pair);
  changed.clear();
  Settle(out);
}

}  // namespace Engine
