#pragma once

namespace Engine {

/// What the physics world's last step looked at besides Bullet's broadphase: it follows what
/// moves, not how much lies still (a field of sleeping coins costs nothing from step to step).
struct StepWork {
  int objects = 0;  // objects the step simulated or checked: awake, woken, or asleep in a solved island
  int manifolds = 0;  // contact manifolds whose touches it looked at again
};

}  // namespace Engine
