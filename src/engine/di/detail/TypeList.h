#pragma once

namespace Engine::Di::detail {

template <typename... Ts>
struct TypeList {};

/// Splits `Args..., T` into `Init = TypeList<Args...>` and `Last = T` (Factory, MemoryPool).
template <typename Heads, typename... Ts>
struct SplitLastImpl;
template <typename... Heads, typename Last_>
struct SplitLastImpl<TypeList<Heads...>, Last_> {
  using Init = TypeList<Heads...>;
  using Last = Last_;
};
template <typename... Heads, typename A, typename B, typename... Rest>
struct SplitLastImpl<TypeList<Heads...>, A, B, Rest...> : SplitLastImpl<TypeList<Heads..., A>, B, Rest...> {};

template <typename... Ts>
using SplitLast = SplitLastImpl<TypeList<>, Ts...>;

}  // namespace Engine::Di::detail
