#pragma once
#include <memory>

namespace Engine::Di {

/// What a Factory<..., T> hands out: a plain object belongs to whoever asked (unique_ptr).
/// Specialised for scene components, which belong to their game object (a plain pointer).
template <typename T, typename = void>
struct ProductOf {
  using Type = std::unique_ptr<T>;
  static constexpr bool owned = true;
};

}  // namespace Engine::Di
