#pragma once
#include <functional>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletDynamics/ConstraintSolver/btConstraintSolver.h>
#include <BulletDynamics/ConstraintSolver/btContactSolverInfo.h>
#include <LinearMath/btAlignedObjectArray.h>

#include "engine/physics/detail/ContactDispatcher.h"

namespace Engine {

/// A step's simulation islands, built only around the objects that are awake, and Bullet's
/// island pass over them: islands whose bodies all want to sleep fall asleep, the rest wake
/// fully, kinematic bodies wake what they touch, and the awake islands go to the solver.
///
/// Two bodies share an island while their manifold holds contact points, not while their
/// padded boxes merely overlap: a field of coins laid side by side is then a hundred islands
/// that settle and sleep one by one, instead of one island that sleeps only when the last coin
/// is still. An island of sleeping bodies that nothing awake touches is never looked at, yet
/// the islands that are looked at come out exactly as Bullet's pass over every body would make
/// them: the same island roots (unions in Bullet's manifold order), the same manifolds in the
/// same order (Bullet's sort over the same list), solved in the same batches. The solver's
/// results therefore do not change with how much of the world sleeps.
class ContactIslands {
 public:
  using Woke = std::function<void(btCollisionObject&)>;

  /// Its lists start with room for a busy level's islands, so they do not grow mid-level.
  ContactIslands();

  /// The islands that can matter this step, after the narrowphase: those of the bodies that
  /// are not asleep, of what non-sleeping kinematic objects touch, and of their neighbours.
  /// `awake` holds every object that is not asleep (and may hold some that are); `objects` is
  /// the size of the world's object array.
  void Build(const ContactDispatcher& dispatcher, const std::vector<btCollisionObject*>& awake, int objects);
  /// Bullet's island pass over the islands Build found; `woke` hears of every object it wakes.
  void Solve(ContactDispatcher& dispatcher, btConstraintSolver& solver, btContactSolverInfo& info,
             btIDebugDraw* drawer, const Woke& woke);
  /// Bodies asleep in islands that went to the solver this step (it wrote their velocities).
  const std::vector<btCollisionObject*>& solvedSleepers() const { return solvedSleepers_; }

 private:
  struct Island {
    int first;   // its bodies are members_[first, first + count)
    int count;
    int tag;     // the root body's place in the world's object array: orders islands as Bullet's ids do
    bool nearAwake;  // found from an awake object (not only as a neighbour): its manifolds may count
  };

  int& IslandAt(const btCollisionObject* o) { return islandAt_[static_cast<std::size_t>(o->getWorldArrayIndex())]; }
  int& LocalAt(const btCollisionObject* o) { return localAt_[static_cast<std::size_t>(o->getWorldArrayIndex())]; }
  void AddIslandOf(const ContactDispatcher& dispatcher, btCollisionObject* root, bool nearAwake);
  void FindRoot(const ContactDispatcher& dispatcher, Island& island);
  void SleepOrWake(const Woke& woke);
  void CollectForSolver(ContactDispatcher& dispatcher, const Woke& woke);
  void SolveIslands(ContactDispatcher& dispatcher, btConstraintSolver& solver, btContactSolverInfo& info,
                    btIDebugDraw* drawer);
  void SolveBatch(ContactDispatcher& dispatcher, btConstraintSolver& solver, btContactSolverInfo& info,
                  btIDebugDraw* drawer);

  std::vector<btCollisionObject*> kinematic_;  // awake objects that are not islands' bodies
  std::vector<btCollisionObject*> roots_;      // where islands are looked for
  std::vector<btCollisionObject*> members_;
  std::vector<Island> islands_;
  std::vector<int> byTag_;  // islands_ in the order of their tags
  // By place in the world's object array: the island of a body this step (-1: none yet), and its
  // place among its island's bodies while the island's root is found. Only this step's bodies
  // are set, and reset when the step is done with them.
  std::vector<int> islandAt_;
  std::vector<int> localAt_;
  std::vector<btPersistentManifold*> unions_;   // one island's touching manifolds, while finding its root
  std::vector<int> parent_;                     // union-find over one island's bodies
  std::vector<btPersistentManifold*> candidates_;  // manifolds around awake objects, Bullet's order
  btAlignedObjectArray<btPersistentManifold*> forSolver_;
  btAlignedObjectArray<btCollisionObject*> batchBodies_;
  btAlignedObjectArray<btPersistentManifold*> batchManifolds_;
  std::vector<btCollisionObject*> solvedSleepers_;
};

}  // namespace Engine
