#pragma once

namespace Engine {

/// What the physics world's last step looked at: it follows what moves, not how much lies still
/// (a field of sleeping coins costs nothing from step to step).
struct StepWork {
  int objects = 0;    // objects it simulated or checked: awake, woken, or asleep in a solved island
  int manifolds = 0;  // contact manifolds whose touches it looked at again
};

}  // namespace Engine
