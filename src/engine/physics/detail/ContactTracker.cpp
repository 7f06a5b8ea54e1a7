/*
 * Finds which collider pairs began or stopped touching since the last step. Update picks one of
 * two routes: LookAtAll rebuilds the whole set of touches and merges it against the old one, while
 * LookAtChanged recomputes the object pairs the dispatcher listed and leaves the netting of begins
 * and ends to Settle. Both judge a manifold by TouchOf and leave touching_ sorted by key, which
 * its binary searches and merges rely on. The index by object pair, keysOf_, serves the second
 * route alone and is rebuilt when the first has run in between.
 */
#include "engine/physics/detail/ContactTracker.h"

#include <algorithm>
#include <functional>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/core/Assert.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/ObjectLink.h"

namespace Engine {
namespace {

// The smaller id goes in the upper half, so both orders of a pair give one key, and sorting keys
// sorts by low id, then high. Ids 7 and 3 give (3 << 32) | 7, from which Low returns 3 and High 7.
std::uint64_t KeyOf(std::uint32_t a, std::uint32_t b) {
  if (a > b) std::swap(a, b);
  return (static_cast<std::uint64_t>(a) << 32) | b;
}
std::uint32_t Low(std::uint64_t key) { return static_cast<std::uint32_t>(key >> 32); }
std::uint32_t High(std::uint64_t key) { return static_cast<std::uint32_t>(key); }

// Bullet's distance is negative where shapes overlap, so the smallest is the deepest; on a tie the
// earlier point wins. The manifold must hold at least one point, which TouchOf checks first.
int DeepestPoint(const btPersistentManifold& m) {
  int best = 0;
  for (int i = 1; i < m.getNumContacts(); ++i)
    if (m.getContactPoint(i).getDistance() < m.getContactPoint(best).getDistance()) best = i;
  return best;
}

template <typename T>
bool ByKey(const T& x, const T& y) {
  return x.key < y.key;
}

// Object pairs in address order (std::less: the one total order on unrelated pointers).
template <typename T>
bool ByObjects(const T& x, const T& y) {
  const std::less<const btCollisionObject*> before;
  return before(x.objects.first, y.objects.first) ||
         (x.objects.first == y.objects.first && before(x.objects.second, y.objects.second));
}

}  // namespace

ContactTracker::ContactTracker() {
  constexpr std::size_t kRoom = 128;  // the busiest level has 75 manifolds at its peak
  touching_.reserve(kRoom);
  keysOf_.reserve(kRoom);
  began_.reserve(kRoom);
  ended_.reserve(kRoom);
  jobs_.reserve(kRoom);
  around_.reserve(kRoom);
  now_.reserve(kRoom);
  merged_.reserve(kRoom);
  order_.reserve(kRoom);
}

// Answers for the previous step while Update is running, because touching_ is replaced only once
// all manifolds have been judged.
bool ContactTracker::WasTouching(std::uint64_t key) const {
  auto it = std::lower_bound(touching_.begin(), touching_.end(), key,
                             [](const Touch& t, std::uint64_t k) { return t.key < k; });
  return it != touching_.end() && it->key == key;
}

bool ContactTracker::TouchOf(const btPersistentManifold& m, const ContactDispatcher::ObjectPair& pair,
                             Touch& touch) const {
  if (m.getNumContacts() == 0) return false;
  const btManifoldPoint& p = m.getContactPoint(DeepestPoint(m));
  ColliderState* a = PartAt(m.getBody0(), p.m_index0);
  ColliderState* b = PartAt(m.getBody1(), p.m_index1);
  if (!a || !b || a == b) return false;
  const std::uint64_t key = KeyOf(a->id, b->id);
  // The deepest point being apart means all of them are. At a distance of 0.01 a pair that touched
  // last step goes on touching, while a new one does not begin.
  if (p.getDistance() > 0.0f && !WasTouching(key)) return false;
  Vector3 normal = ToEngine(p.m_normalWorldOnB);  // points from body 1 toward body 0
  // The event's normal runs from the higher id toward the lower. If body 0 carries id 9 and body 1
  // id 4, Bullet's normal runs from 4 toward 9 and has to be turned round.
  if (a->id > b->id) normal = -normal;
  const Vector3 point = ToEngine((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
  touch = {key, a->trigger || b->trigger, point, normal, pair};
  return true;
}

void ContactTracker::Update(ContactDispatcher& dispatcher, std::vector<PairEvent>& out) {
  std::vector<ContactDispatcher::ObjectPair>& changed = dispatcher.ChangedPairs();
  // With 10 manifolds, 5 listed pairs choose the full pass and 4 do not. With no manifolds left
  // the full pass is chosen too, and it ends whatever still touched.
  if (changed.size() * 2 >= static_cast<std::size_t>(dispatcher.getNumManifolds())) LookAtAll(dispatcher, out);
  else LookAtChanged(dispatcher, out);
  // Cleared last, since LookAtChanged reads this same list.
  changed.clear();
}

// Every manifold in Bullet's order; a collider pair's point comes from the first of its manifolds.
void ContactTracker::LookAtAll(const ContactDispatcher& dispatcher, std::vector<PairEvent>& out) {
  using Kind = PairEvent::Kind;
  now_.clear();
  order_.clear();
  manifoldsLooked_ = dispatcher.getNumManifolds();
  for (int i = 0; i < manifoldsLooked_; ++i) {
    const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
    Touch t;
    if (!TouchOf(m, ContactDispatcher::PairOf(m.getBody0(), m.getBody1()), t)) continue;
    // std::sort does not keep equal elements in order, so the position in now_ serves as the
    // tie-break: for equal keys the touch of the earliest manifold comes first, and unique keeps
    // that one.
    order_.push_back({t.key, static_cast<int>(now_.size())});
    now_.push_back(t);
  }
  std::sort(order_.begin(), order_.end());  // by key, then by manifold
  merged_.clear();
  for (const auto& [key, at] : order_) merged_.push_back(now_[static_cast<std::size_t>(at)]);
  now_.swap(merged_);
  now_.erase(std::unique(now_.begin(), now_.end(), [](const Touch& x, const Touch& y) { return x.key == y.key; }),
             now_.end());
  auto now = now_.begin();
  auto before = touching_.begin();
  // Both lists are sorted by key, so one walk compares them: a key found only in the new list
  // began, one found only in the old list ended, one in both gives no event. Old {2, 5} against
  // new {5, 8} gives an exit for 2, then an enter for 8.
  while (now != now_.end() || before != touching_.end()) {
    if (before == touching_.end() || (now != now_.end() && now->key < before->key)) {
      out.push_back({now->trigger ? Kind::TriggerEnter : Kind::CollisionEnter, Low(now->key), High(now->key),
                     now->point, now->normal});
      ++now;
    } else if (now == now_.end() || before->key < now->key) {
      out.push_back({before->trigger ? Kind::TriggerExit : Kind::CollisionExit, Low(before->key), High(before->key),
                     {}, {}});
      ++before;
    } else {
      ++now;
      ++before;
    }
  }
  // Touches that go on are replaced as well, perhaps with another object pair behind them, so
  // keysOf_ no longer matches and must be rebuilt before it is next used.
  touching_.swap(now_);
  keysStale_ = true;
}

// Pairs that share their side with fewer manifolds (a coin's, not the floor's) are looked at
// together, that side's manifolds sorted once: an object's many pairs cost one pass over them.
void ContactTracker::LookAtChanged(ContactDispatcher& dispatcher, std::vector<PairEvent>& out) {
  if (keysStale_) IndexByPair();
  const std::less<const btCollisionObject*> before;
  jobs_.clear();
  for (const ContactDispatcher::ObjectPair& pair : dispatcher.ChangedPairs()) {
    const bool firstFewer = dispatcher.ManifoldsOf(pair.first).size() <= dispatcher.ManifoldsOf(pair.second).size();
    jobs_.push_back({pair, firstFewer ? pair.first : pair.second, firstFewer ? pair.second : pair.first});
  }
  // Jobs with the same `via` become neighbours, which lets one sorted around_ serve them all, and
  // so do repeats of a pair, which are then looked at once.
  std::sort(jobs_.begin(), jobs_.end(), [&](const Job& x, const Job& y) {
    return before(x.via, y.via) || (x.via == y.via && before(x.other, y.other));
  });
  jobs_.erase(std::unique(jobs_.begin(), jobs_.end(), [](const Job& x, const Job& y) { return x.pair == y.pair; }),
              jobs_.end());
  // m_index1a is the manifold's place in Bullet's array, so the manifolds of one pair keep the
  // order LookAtAll would meet them in and both routes pick the same first touch.
  auto byOther = [&](const Around& x, const Around& y) {
    return before(x.other, y.other) || (x.other == y.other && x.manifold->m_index1a < y.manifold->m_index1a);
  };
  manifoldsLooked_ = 0;
  // The inner loop advances `i`; it runs at least once, as the job at `i` supplied `via`.
  for (std::size_t i = 0; i < jobs_.size();) {
    const btCollisionObject* via = jobs_[i].via;
    around_.clear();
    for (btPersistentManifold* m : dispatcher.ManifoldsOf(via))
      around_.push_back({m->getBody0() == via ? m->getBody1() : m->getBody0(), m});
    std::sort(around_.begin(), around_.end(), byOther);
    for (; i < jobs_.size() && jobs_[i].via == via; ++i) {
      const Around key{jobs_[i].other, nullptr};
      // The range is empty when the pair has lost its last manifold; Recompute then ends all the
      // touches it had.
      auto lo = std::lower_bound(around_.begin(), around_.end(), key,
                                 [&](const Around& x, const Around& k) { return before(x.other, k.other); });
      auto hi = std::upper_bound(lo, around_.end(), key,
                                 [&](const Around& k, const Around& x) { return before(k.other, x.other); });
      manifoldsLooked_ += static_cast<int>(hi - lo);
      Recompute(jobs_[i].pair, around_.data() + (lo - around_.begin()), around_.data() + (hi - around_.begin()));
    }
  }
  Settle(out);
}

// The pair's touches from its manifolds [from, to), in Bullet's order; then what began and
// ended against what the pair had. A pair that goes on touching keeps the touch it began with.
void ContactTracker::Recompute(const ContactDispatcher::ObjectPair& pair, const Around* from, const Around* to) {
  now_.clear();
  for (const Around* at = from; at != to; ++at) {
    Touch t;
    if (!TouchOf(*at->manifold, pair, t)) continue;
    if (std::none_of(now_.begin(), now_.end(), [&](const Touch& n) { return n.key == t.key; })) now_.push_back(t);
  }
  // ByObjects ignores the key, so the 0 here is a filler and the range found covers all the pair's
  // entries.
  const PairKey probe{pair, 0};
  const auto [lo, hi] = std::equal_range(keysOf_.begin(), keysOf_.end(), probe, ByObjects<PairKey>);
  for (auto it = lo; it != hi; ++it)
    if (std::none_of(now_.begin(), now_.end(), [&](const Touch& t) { return t.key == it->key; }))
      ended_.push_back(it->key);
  for (const Touch& t : now_)
    if (std::none_of(lo, hi, [&](const PairKey& k) { return k.key == t.key; })) began_.push_back(t);
  // The pair's entries become its touches now: overwritten in place, the rest erased or inserted.
  const std::size_t had = static_cast<std::size_t>(hi - lo), has = now_.size();
  // Kept as an index because erase and insert invalidate `lo` and `hi`. Going from 3 touches to 1
  // erases two entries; going from 1 to 3 inserts two copies of `probe`, and the loop below then
  // writes all three. The pair's block stays in place, so the address order holds.
  const std::size_t at = static_cast<std::size_t>(lo - keysOf_.begin());
  if (has < had) keysOf_.erase(lo + static_cast<std::ptrdiff_t>(has), hi);
  else if (has > had) keysOf_.insert(hi, has - had, probe);
  for (std::size_t k = 0; k < has; ++k) keysOf_[at + k] = {pair, now_[k].key};
}

// A collider pair that ended on one object pair and began on another in the same step (a
// collider moved to another Bullet object, say) touches throughout: no event.
void ContactTracker::Settle(std::vector<PairEvent>& out) {
  using Kind = PairEvent::Kind;
  if (began_.empty() && ended_.empty()) return;
  // Sorting by key makes the walk below emit events in pair order, whatever order the jobs ran in.
  std::sort(began_.begin(), began_.end(), ByKey<Touch>);
  std::sort(ended_.begin(), ended_.end());
  auto now = began_.begin();
  auto gone = ended_.begin();
  while (now != began_.end() || gone != ended_.end()) {
    if (gone == ended_.end() || (now != began_.end() && now->key < *gone)) {
      STICKSTRIDE_ASSERT(!WasTouching(now->key), "a collider pair began on two Bullet object pairs at once");
      out.push_back({now->trigger ? Kind::TriggerEnter : Kind::CollisionEnter, Low(now->key), High(now->key),
                     now->point, now->normal});
      ++now;
    } else if (now == began_.end() || *gone < now->key) {
      // ended_ holds bare keys, so whether the touch was a trigger's is read from touching_, which
      // must still be last step's list here.
      auto it = std::lower_bound(touching_.begin(), touching_.end(), *gone,
                                 [](const Touch& t, std::uint64_t k) { return t.key < k; });
      STICKSTRIDE_ASSERT(it != touching_.end() && it->key == *gone, "a collider pair ended without having begun");
      out.push_back({it->trigger ? Kind::TriggerExit : Kind::CollisionExit, Low(*gone), High(*gone), {}, {}});
      ++gone;
    } else {
      ++now;
      ++gone;
    }
  }
  // What touches now: the touches that did not end, and those that began (in key order).
  merged_.clear();
  // A key that both ended and began loses its old touch and gains the new one, which names the
  // object pair it now comes from. Touching {2, 5, 9} with 5 ended and {5, 7} begun becomes {2, 5,
  // 7, 9}, the 5 being the new touch.
  auto gone2 = ended_.begin();
  auto now2 = began_.begin();
  for (const Touch& t : touching_) {
    while (gone2 != ended_.end() && *gone2 < t.key) ++gone2;
    if (gone2 != ended_.end() && *gone2 == t.key) continue;
    for (; now2 != began_.end() && now2->key < t.key; ++now2) merged_.push_back(*now2);
    merged_.push_back(t);
  }
  merged_.insert(merged_.end(), now2, began_.end());
  touching_.swap(merged_);
  began_.clear();
  ended_.clear();
}

void ContactTracker::IndexByPair() {
  keysOf_.clear();
  for (const Touch& t : touching_) keysOf_.push_back({t.objects, t.key});
  // Recompute needs just the grouping by object pair; the key settles the order within a group.
  std::sort(keysOf_.begin(), keysOf_.end(), [](const PairKey& x, const PairKey& y) {  // each touch once
    return ByObjects(x, y) || (!ByObjects(y, x) && x.key < y.key);
  });
  keysStale_ = false;
}

}  // namespace Engine
