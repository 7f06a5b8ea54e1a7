#pragma once
#include <memory>

#include "engine/scene/Object.h"

namespace Engine {

/// A reference to a scene object that reads as empty once the object is destroyed. Keep one
/// wherever a pointer to a game object or component would outlive the current frame.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : ptr_(object), token_(object ? object->lifeToken() : nullptr) {}
  Handle(T& object) : Handle(&object) {}
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const { return token_ && token_->alive ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& o) const { return Get() == o.Get(); }
  bool operator==(const T* o) const { return Get() == o; }
  void Reset() { *this = Handle(); }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> token_;
};

}  // namespace Engine
