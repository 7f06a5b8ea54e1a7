#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

/// Shared between a scene object and every handle to it; reads false once the object is gone.
struct LifeToken {
  bool alive = true;
};

/// Base of scene objects (game objects and components): a name, an id and a life token that
/// safe handles watch. Non-copyable: objects live where their owner put them.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint64_t GetInstanceID() const { return id_; }
  const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

 private:
  std::uint64_t id_;
  std::shared_ptr<LifeToken> token_;
};

}  // namespace Engine
