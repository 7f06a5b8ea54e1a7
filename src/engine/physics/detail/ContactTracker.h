#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/physics/detail/ContactDispatcher.h"

namespace Engine {

/// A pair of colliders that began or stopped touching in one step. `low` and `high` are the
/// colliders' registration ids, low < high.
struct PairEvent {
  enum class Kind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };
  Kind kind;
  std::uint32_t low;
  std::uint32_t high;
  Vector3 point;   // a contact point (enters only)
  Vector3 normal;  // from `high` toward `low` (enters only)
};

/// Turns Bullet's contact manifolds into begin and end events: the set of touching collider
/// pairs is kept from step to step, and each step only the object pairs the dispatcher wrote
/// down (processed by the narrowphase, or given or relieved of a manifold) are looked at again.
/// Every other pair is two sleeping or static objects whose manifolds nothing touched, so it
/// touches exactly as before; the work follows what moves, not how much lies still. When most
/// of the manifolds' pairs were written down anyway (a small scene in motion), one pass over all
/// manifolds costs less and finds the same touches.
///
/// A pair begins to touch when a contact point of its manifold reaches distance <= 0 and keeps
/// touching while Bullet keeps any point for it (points go beyond the contact breaking
/// threshold), so a resting contact that jitters about zero does not flicker. Bullet computes
/// contacts before it integrates, so what a step reports is the overlap at the step's start.
/// Events come in the order of the pairs' ids, run after run.
class ContactTracker {
 public:
  /// Its lists start with room for a busy level's touches, so they do not grow mid-level.
  ContactTracker();
  /// Appends this step's events to `out`, in pair order, and clears the dispatcher's list.
  void Update(ContactDispatcher& dispatcher, std::vector<PairEvent>& out);
  /// Manifolds the last Update looked at.
  int manifoldsLooked() const { return manifoldsLooked_; }

 private:
  struct Touch {
    std::uint64_t key;
    bool trigger;
    Vector3 point;
    Vector3 normal;
    ContactDispatcher::ObjectPair objects;  // whose manifolds it comes from
  };
  struct PairKey {  // one touch of an object pair, in keysOf_
    ContactDispatcher::ObjectPair objects;
    std::uint64_t key;
  };
  struct Job {  // a pair to look at, through the side with fewer manifolds
    ContactDispatcher::ObjectPair pair;
    const btCollisionObject* via;
    const btCollisionObject* other;
  };
  struct Around {  // one of `via`'s manifolds
    const btCollisionObject* other;
    btPersistentManifold* manifold;
  };

  bool WasTouching(std::uint64_t key) const;
  /// The touch a manifold gives as it is now, if any.
  bool TouchOf(const btPersistentManifold& m, const ContactDispatcher::ObjectPair& pair, Touch& touch) const;
  void LookAtAll(const ContactDispatcher& dispatcher, std::vector<PairEvent>& out);
  void LookAtChanged(ContactDispatcher& dispatcher, std::vector<PairEvent>& out);
  void Recompute(const ContactDispatcher::ObjectPair& pair, const Around* from, const Around* to);
  void Settle(std::vector<PairEvent>& out);
  void IndexByPair();

  std::vector<Touch> touching_;  // by pair key
  // The touches of each object pair, grouped by object pair in address order: a flat list
  // whose storage one step leaves to the next, however pairs come and go.
  std::vector<PairKey> keysOf_;
  bool keysStale_ = false;       // keysOf_ not kept while every manifold is looked at
  // This step's changes, before a pair that moved from one object pair to another is netted out.
  std::vector<Touch> began_;
  std::vector<std::uint64_t> ended_;
  std::vector<Job> jobs_;
  std::vector<Around> around_;  // one object's manifolds, by the other side and in Bullet's order
  std::vector<Touch> now_;      // one object pair's touches while recomputing it, or every touch
  std::vector<Touch> merged_;
  std::vector<std::pair<std::uint64_t, int>> order_;  // touches by key and manifold, while looking at all
  int manifoldsLooked_ = 0;
};

}  // namespace Engine
