#include "engine/physics/detail/ContactIslands.h"

#include <algorithm>
#include <numeric>

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/core/Assert.h"

namespace Engine {
namespace {

btCollisionObject* Other(const btPersistentManifold& m, const btCollisionObject* o) {
  return const_cast<btCollisionObject*>(m.getBody0() == o ? m.getBody1() : m.getBody0());
}

bool IsBody(const btCollisionObject* o) { return !o->isStaticOrKinematicObject(); }

bool Unites(const btPersistentManifold& m) {
  return m.getNumContacts() > 0 && m.getBody0()->mergesSimulationIslands() && m.getBody1()->mergesSimulationIslands();
}

bool InBulletOrder(const btPersistentManifold* a, const btPersistentManifold* b) { return a->m_index1a < b->m_index1a; }

// Bullet's island id of a manifold and its sort of a step's manifolds by it.
int IslandId(const btPersistentManifold* m) {
  return m->getBody0()->getIslandTag() >= 0 ? m->getBody0()->getIslandTag() : m->getBody1()->getIslandTag();
}
struct ByIsland {
  bool operator()(const btPersistentManifold* a, const btPersistentManifold* b) const { return IslandId(a) < IslandId(b); }
};

// Bullet's union-find step: the root of p's set goes under the root of q's.
int Find(std::vector<int>& parent, int x) {
  while (x != parent[x]) {
    parent[x] = parent[parent[x]];
    x = parent[x];
  }
  return x;
}
void Unite(std::vector<int>& parent, int p, int q) {
  const int i = Find(parent, p), j = Find(parent, q);
  if (i != j) parent[i] = j;
}

}  // namespace

ContactIslands::ContactIslands() {
  constexpr std::size_t kRoom = 128;  // bodies and manifolds: the busiest level has 75 manifolds at its peak
  kinematic_.reserve(kRoom);
  roots_.reserve(kRoom);
  members_.reserve(kRoom);
  islands_.reserve(kRoom);
  byTag_.reserve(kRoom);
  unions_.reserve(kRoom);
  parent_.reserve(kRoom);
  candidates_.reserve(kRoom);
  forSolver_.reserve(static_cast<int>(kRoom));
  batchBodies_.reserve(static_cast<int>(kRoom));
  batchManifolds_.reserve(static_cast<int>(kRoom));
  solvedSleepers_.reserve(kRoom);
}

void ContactIslands::Build(const ContactDispatcher& dispatcher, const std::vector<btCollisionObject*>& awake,
                           int objects) {
  kinematic_.clear();
  roots_.clear();
  members_.clear();
  islands_.clear();
  if (islandAt_.size() < static_cast<std::size_t>(objects)) {
    islandAt_.resize(static_cast<std::size_t>(objects), -1);
    localAt_.resize(static_cast<std::size_t>(objects), -1);
  }
  for (btCollisionObject* o : awake) {
    if (o->getActivationState() == ISLAND_SLEEPING) continue;
    if (IsBody(o)) roots_.push_back(o);
    else kinematic_.push_back(o);
  }
  for (const btCollisionObject* k : kinematic_)  // what an awake kinematic body touches, it may wake
    for (const btPersistentManifold* m : dispatcher.ManifoldsOf(k))
      if (IsBody(Other(*m, k))) roots_.push_back(Other(*m, k));
  for (btCollisionObject* root : roots_)
    if (IslandAt(root) < 0) AddIslandOf(dispatcher, root, true);
  // Their neighbours' islands, asleep: manifolds between the two sort by a neighbour's id.
  const std::size_t nearAwake = members_.size();
  for (std::size_t i = 0; i < nearAwake; ++i)
    for (const btPersistentManifold* m : dispatcher.ManifoldsOf(members_[i])) {
      btCollisionObject* other = Other(*m, members_[i]);
      if (IsBody(other) && IslandAt(other) < 0) AddIslandOf(dispatcher, other, false);
    }
}

// The bodies joined to `root` by touching manifolds.
void ContactIslands::AddIslandOf(const ContactDispatcher& dispatcher, btCollisionObject* root, bool nearAwake) {
  const int index = static_cast<int>(islands_.size());
  const std::size_t first = members_.size();
  members_.push_back(root);
  IslandAt(root) = index;
  for (std::size_t i = first; i < members_.size(); ++i) {
    btCollisionObject* o = members_[i];
    for (const btPersistentManifold* m : dispatcher.ManifoldsOf(o)) {
      if (!Unites(*m)) continue;
      btCollisionObject* other = Other(*m, o);
      if (IslandAt(other) >= 0) continue;
      IslandAt(other) = index;
      members_.push_back(other);
    }
  }
  islands_.push_back({static_cast<int>(first), static_cast<int>(members_.size() - first), 0, nearAwake});
  FindRoot(dispatcher, islands_.back());
}

// Bullet unites the bodies of touching manifolds in its manifold order, the root of the first
// body's set going under the second's; unions elsewhere cannot reach this island's sets, so its
// root comes out the same here.
void ContactIslands::FindRoot(const ContactDispatcher& dispatcher, Island& island) {
  btCollisionObject* root = members_[static_cast<std::size_t>(island.first)];
  if (island.count > 1) {
    unions_.clear();
    for (int k = 0; k < island.count; ++k) {
      btCollisionObject* o = members_[static_cast<std::size_t>(island.first + k)];
      LocalAt(o) = k;
      for (btPersistentManifold* m : dispatcher.ManifoldsOf(o))
        if (m->getBody0() == o && Unites(*m)) unions_.push_back(m);
    }
    std::sort(unions_.begin(), unions_.end(), InBulletOrder);
    parent_.resize(static_cast<std::size_t>(island.count));
    std::iota(parent_.begin(), parent_.end(), 0);
    for (const btPersistentManifold* m : unions_) Unite(parent_, LocalAt(m->getBody0()), LocalAt(m->getBody1()));
    root = members_[static_cast<std::size_t>(island.first + Find(parent_, 0))];
    for (int k = 0; k < island.count; ++k) LocalAt(members_[static_cast<std::size_t>(island.first + k)]) = -1;
  }
  island.tag = root->getWorldArrayIndex();
  for (int k = 0; k < island.count; ++k) {
    btCollisionObject* o = members_[static_cast<std::size_t>(island.first + k)];
    o->setIslandTag(island.tag);
    o->setCompanionId(-1);
    o->setHitFraction(1.0f);
  }
}

void ContactIslands::Solve(ContactDispatcher& dispatcher, btConstraintSolver& solver, btContactSolverInfo& info,
                           btIDebugDraw* drawer, const Woke& woke) {
  SleepOrWake(woke);
  CollectForSolver(dispatcher, woke);
  SolveIslands(dispatcher, solver, info, drawer);
  for (const btCollisionObject* o : members_) IslandAt(o) = -1;
}

// An island all of whose bodies want to sleep sleeps; any other wakes whole.
void ContactIslands::SleepOrWake(const Woke& woke) {
  for (const Island& island : islands_) {
    const auto begin = members_.begin() + island.first, end = begin + island.count;
    const bool allSleepy = std::none_of(begin, end, [](const btCollisionObject* o) {
      return o->getActivationState() == ACTIVE_TAG || o->getActivationState() == DISABLE_DEACTIVATION;
    });
    for (auto it = begin; it != end; ++it) {
      btCollisionObject* o = *it;
      if (allSleepy) {
        o->setActivationState(ISLAND_SLEEPING);
      } else if (o->getActivationState() == ISLAND_SLEEPING) {
        o->setActivationState(WANTS_DEACTIVATION);
        o->setDeactivationTime(0.0f);
        woke(*o);
      }
    }
  }
}

// Bullet's walk over its manifolds, here over those around what is awake (every other one joins
// two sides that stay asleep or static, and would be passed over): a manifold with a side
// awake goes to the solver if both sides respond, and an awake kinematic body wakes the other.
void ContactIslands::CollectForSolver(ContactDispatcher& dispatcher, const Woke& woke) {
  candidates_.clear();
  auto around = [&](const btCollisionObject* o) {
    const std::vector<btPersistentManifold*>& list = dispatcher.ManifoldsOf(o);
    candidates_.insert(candidates_.end(), list.begin(), list.end());
  };
  for (const Island& island : islands_)
    if (island.nearAwake)
      for (int k = 0; k < island.count; ++k) around(members_[static_cast<std::size_t>(island.first + k)]);
  for (const btCollisionObject* k : kinematic_) around(k);
  if (candidates_.size() * 2 >= static_cast<std::size_t>(dispatcher.getNumManifolds())) {
    // most manifolds are around awake objects: walking all of them, as Bullet does, costs less
    candidates_.assign(dispatcher.getInternalManifoldPointer(),
                       dispatcher.getInternalManifoldPointer() + dispatcher.getNumManifolds());
  } else {
    std::sort(candidates_.begin(), candidates_.end(), InBulletOrder);
    candidates_.erase(std::unique(candidates_.begin(), candidates_.end()), candidates_.end());
  }

  forSolver_.resize(0);
  for (btPersistentManifold* m : candidates_) {
    auto* a = const_cast<btCollisionObject*>(m->getBody0());
    auto* b = const_cast<btCollisionObject*>(m->getBody1());
    if (a->getActivationState() == ISLAND_SLEEPING && b->getActivationState() == ISLAND_SLEEPING) continue;
    if (a->isKinematicObject() && a->getActivationState() != ISLAND_SLEEPING && a->hasContactResponse()) {
      b->activate();
      woke(*b);
    }
    if (b->isKinematicObject() && b->getActivationState() != ISLAND_SLEEPING && b->hasContactResponse()) {
      a->activate();
      woke(*a);
    }
    if (dispatcher.needsResponse(a, b)) forSolver_.push_back(m);
  }
}

// Bullet sorts the manifolds by island with its own quick sort: given the same list and ids
// that order the same, it leaves them in the same order. Islands go to the solver by id, in
// batches of more than the solver's minimum.
void ContactIslands::SolveIslands(ContactDispatcher& dispatcher, btConstraintSolver& solver,
                                  btContactSolverInfo& info, btIDebugDraw* drawer) {
  forSolver_.quickSort(ByIsland());
  byTag_.resize(islands_.size());
  std::iota(byTag_.begin(), byTag_.end(), 0);
  std::sort(byTag_.begin(), byTag_.end(), [this](int x, int y) { return islands_[x].tag < islands_[y].tag; });
  batchBodies_.resize(0);
  batchManifolds_.resize(0);
  solvedSleepers_.clear();
  const int total = forSolver_.size();
  int next = 0;
  for (int index : byTag_) {
    const Island& island = islands_[static_cast<std::size_t>(index)];
    btCollisionObject** bodies = &members_[static_cast<std::size_t>(island.first)];
    const bool asleep = std::none_of(bodies, bodies + island.count, [](const btCollisionObject* o) { return o->isActive(); });
    int end = next;
    while (end < total && IslandId(forSolver_[end]) == island.tag) ++end;
    btPersistentManifold** manifolds = end > next ? &forSolver_[next] : nullptr;
    const int count = end - next;
    next = end;
    if (asleep) continue;
    for (int k = 0; k < island.count; ++k)
      if (bodies[k]->getActivationState() == ISLAND_SLEEPING) solvedSleepers_.push_back(bodies[k]);
    if (info.m_minimumSolverBatchSize <= 1) {
      solver.solveGroup(bodies, island.count, manifolds, count, nullptr, 0, info, drawer, &dispatcher);
      continue;
    }
    for (int k = 0; k < island.count; ++k) batchBodies_.push_back(bodies[k]);
    for (int k = 0; k < count; ++k) batchManifolds_.push_back(manifolds[k]);
    if (batchManifolds_.size() > info.m_minimumSolverBatchSize) SolveBatch(dispatcher, solver, info, drawer);
  }
  STICKSTRIDE_ASSERT(next == total, "a manifold for the solver belongs to no island that was built");
  SolveBatch(dispatcher, solver, info, drawer);  // Bullet solves the last batch, even an empty one
}

void ContactIslands::SolveBatch(ContactDispatcher& dispatcher, btConstraintSolver& solver,
                                btContactSolverInfo& info, btIDebugDraw* drawer) {
  btCollisionObject** bodies = batchBodies_.size() ? &batchBodies_[0] : nullptr;
  btPersistentManifold** manifolds = batchManifolds_.size() ? &batchManifolds_[0] : nullptr;
  solver.solveGroup(bodies, batchBodies_.size(), manifolds, batchManifolds_.size(), nullptr, 0, info, drawer,
                    &dispatcher);
  batchBodies_.resize(0);
  batchManifolds_.resize(0);
}

}  // namespace Engine
