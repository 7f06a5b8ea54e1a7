#pragma once

namespace Engine::Di {

/// On the fixed-step tick list: `FixedTick` runs once per physics step, in list order.
class IFixedTickable {
 public:
  virtual ~IFixedTickable() = default;
  virtual void FixedTick() = 0;
};

}  // namespace Engine::Di
