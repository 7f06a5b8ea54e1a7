#pragma once

namespace Engine::Di {

/// Bound under this interface, an object is made when its context starts and `Dispose` runs once
/// when the context is destroyed, in reverse binding order, before any object of the context dies.
/// An error raised here is logged and the next disposal still runs.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace Engine::Di
