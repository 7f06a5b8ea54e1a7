#pragma once

namespace Engine::Di {

/// Bound under this interface, an object is made when its context starts and `Initialize` runs once,
/// after every eager object of the context exists, in binding order. Frame thread.
class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

}  // namespace Engine::Di
