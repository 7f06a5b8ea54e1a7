#pragma once
#include <memory>
#include <type_traits>

#include "engine/scene/Component.h"

namespace Engine::Di {

/// What a Factory<..., T> hands out: a plain object belongs to whoever asked (unique_ptr); a
/// scene component belongs to its game object (a plain pointer).
template <typename T, typename = void>
struct ProductOf {
  using Type = std::unique_ptr<T>;
  static constexpr bool owned = true;
};

template <typename T>
struct ProductOf<T, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  using Type = T*;
  static constexpr bool owned = false;
};

}  // namespace Engine::Di
