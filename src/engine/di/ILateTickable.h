#pragma once

namespace Engine::Di {

/// On the late-frame tick list: `LateTick` runs once per frame after every per-frame tick.
class ILateTickable {
 public:
  virtual ~ILateTickable() = default;
  virtual void LateTick() = 0;
};

}  // namespace Engine::Di
