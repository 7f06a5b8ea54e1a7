#pragma once

namespace Engine::Di {

/// On the per-frame tick list: `Tick` runs once per frame, in list order (binding order, then the
/// order of TickLists::Add). An error raised here is logged and the next entry still runs.
class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};

}  // namespace Engine::Di
