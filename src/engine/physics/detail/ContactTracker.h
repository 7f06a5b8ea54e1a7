#pragma once
#include <cstdint>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>

#include "engine/core/Vector3.h"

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

/// Turns Bullet's contact manifolds into begin and end events by comparing the set of touching
/// collider pairs with the previous step's.
///
/// A pair begins to touch when a contact point of its manifold reaches distance <= 0 and keeps
/// touching while Bullet keeps any point for it (points go beyond the contact breaking
/// threshold), so a resting contact that jitters about zero does not flicker. Bullet computes
/// contacts before it integrates, so what a step reports is the overlap at the step's start.
/// Pairs are ordered by id, so events come in the same order run after run.
class ContactTracker {
 public:
  /// Appends this step's events to `out`, in pair order.
  void Update(btDispatcher& dispatcher, std::vector<PairEvent>& out);
  void Clear() { previous_.clear(); }

 private:
  struct Touch {
    std::uint64_t key;
    bool trigger;
    Vector3 point;
    Vector3 normal;
  };
  bool WasTouching(std::uint64_t key) const;
  void Collect(btDispatcher& dispatcher);
  void Compare(std::vector<PairEvent>& out) const;

  std::vector<Touch> previous_;
  std::vector<Touch> current_;
};

}  // namespace Engine
