#pragma once
#include <cstdint>
#include <unordered_map>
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
/// touches exactly as before; the work follows what moves, not how much lies still.
///
/// A pair begins to touch when a contact point of its manifold reaches distance <= 0 and keeps
/// touching while Bullet keeps any point for it (points go beyond the contact breaking
/// threshold), so a resting contact that jitters about zero does not flicker. Bullet computes
/// contacts before it integrates, so what a step reports is the overlap at the step's start.
/// Events come in the order of the pairs' ids, run after run.
class ContactTracker {
 public:
  /// Appends this step's events to `out`, in pair order, and clears the dispatcher's list.
  void Update(ContactDispatcher& dispatcher, std::vector<PairEvent>& out);
  /// Object pairs the last Update looked at.
  int pairsLooked() const { return pairsLooked_; }

 private:
  struct Touch {
    std::uint64_t key;
    bool trigger;
    Vector3 point;
    Vector3 normal;
    ContactDispatcher::ObjectPair objects;  // whose manifolds it comes from
  };
  struct PairHash {
    std::size_t operator()(const ContactDispatcher::ObjectPair& p) const;
  };

  bool WasTouching(std::uint64_t key) const { return touching_.count(key) != 0; }
  void Recompute(const ContactDispatcher& dispatcher, const ContactDispatcher::ObjectPair& pair);
  void Settle(std::vector<PairEvent>& out);

  std::unordered_map<std::uint64_t, Touch> touching_;  // by pair key
  std::unordered_map<ContactDispatcher::ObjectPair, std::vector<std::uint64_t>, PairHash> keysOf_;
  // This step's changes, before a pair that moved from one object pair to another is netted out.
  std::vector<Touch> began_;
  std::vector<std::uint64_t> ended_;
  std::vector<btPersistentManifold*> manifolds_;  // one object pair's, while recomputing it
  std::vector<Touch> now_;                         // one object pair's touches, while recomputing it
  int pairsLooked_ = 0;
};

}  // namespace Engine
