#include "engine/physics/detail/ContactTracker.h"

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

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

bool ContactTracker::WasTouching(std::uint64_t key) const {
  auto it = std::lower_bound(previous_.begin(), previous_.end(), key,
                             [](const Touch& t, std::uint64_t k) { return t.key < k; });
  return it != previous_.end() && it->key == key;
}

void ContactTracker::Collect(btDispatcher& dispatcher) {
  current_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
    if (m.getNumContacts() == 0) continue;
    const btManifoldPoint& p = m.getContactPoint(DeepestPoint(m));
    ColliderState* a = PartAt(m.getBody0(), p.m_index0);
    ColliderState* b = PartAt(m.getBody1(), p.m_index1);
    if (!a || !b || a == b) continue;
    const std::uint64_t key = KeyOf(a->id, b->id);
    if (p.getDistance() > 0.0f && !WasTouching(key)) continue;
    Vector3 normal = ToEngine(p.m_normalWorldOnB);  // points from body 1 toward body 0
    if (a->id > b->id) normal = -normal;
    Vector3 point = ToEngine((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
    current_.push_back({key, a->trigger || b->trigger, point, normal});
  }
  std::sort(current_.begin(), current_.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });
  current_.erase(std::unique(current_.begin(), current_.end(), [](const Touch& x, const Touch& y) { return x.key == y.key; }),
                 current_.end());
}

void ContactTracker::Compare(std::vector<PairEvent>& out) const {
  using Kind = PairEvent::Kind;
  auto now = current_.begin();
  auto before = previous_.begin();
  while (now != current_.end() || before != previous_.end()) {
    if (before == previous_.end() || (now != current_.end() && now->key < before->key)) {
      out.push_back({now->trigger ? Kind::TriggerEnter : Kind::CollisionEnter, Low(now->key), High(now->key), now->point,
                     now->normal});
      ++now;
    } else if (now == current_.end() || before->key < now->key) {
      out.push_back({before->trigger ? Kind::TriggerExit : Kind::CollisionExit, Low(before->key), High(before->key), {}, {}});
      ++before;
    } else {
      ++now;
      ++before;
    }
  }
}

void ContactTracker::Update(btDispatcher& dispatcher, std::vector<PairEvent>& out) {
  Collect(dispatcher);
  Compare(out);
  previous_.swap(current_);
}

}  // namespace Engine
