#pragma once
#include <algorithm>
#include <cstddef>
#include <string_view>

namespace Engine::Di {

/// The constructor dependencies of an injectable class, stated once beside its constructor:
///
///     class LevelGenerator {
///      public:
///       using Inject = Engine::Di::Deps<LevelContainer&, Engine::Di::Container&>;
///       LevelGenerator(LevelContainer& levels, Engine::Di::Container& container);
///
/// Each entry is the exact parameter type (or an `Id<...>` around it), in parameter order:
///   `T&` / `const T&`   the bound object (single or instance; the container keeps it alive)
///   `T*`                the same, or nullptr when nothing is bound (optional dependency)
///   `std::shared_ptr<T>` shared ownership; the only form for objects made new per request
///   `std::vector<T*>`, `std::vector<std::shared_ptr<T>>`   every binding of T (list resolution)
///   `T` (by value)      an extra argument of type T, or a copy of the bound T
/// Extra arguments (Container::Instantiate, BindingBuilder::WithArguments) are matched first, by
/// exact type, in order, before the container is asked. A class without `Inject` is made with its
/// default constructor.
template <typename... Ts>
struct Deps {};

/// A list of interface types: `using Interfaces = Engine::Di::Types<IPlayerInput>;` names the
/// interfaces a class is bound under by BindInterfacesTo (the container's own lifecycle interfaces
/// are found without being listed).
template <typename... Ts>
struct Types {};

/// Extra injection methods called after construction (after `Construct` / `Constructor`), in order:
/// `using InjectMethods = Engine::Di::Methods<&BaseWindowController::InjectViewFactory>;`
template <auto... Ms>
struct Methods {};

/// A compile-time text usable as a template argument (binding identifiers in `Id`).
template <std::size_t N>
struct FixedString {
  char text[N]{};
  constexpr FixedString(const char (&s)[N]) { std::copy_n(s, N, text); }
  constexpr std::string_view View() const { return {text, N - 1}; }
  constexpr operator std::string_view() const { return View(); }
};

/// A dependency bound under an identifier: `Deps<Id<"object_pool_go", Engine::Transform&>>`.
template <FixedString Name, typename T>
struct Id {
  using Type = T;
  static constexpr std::string_view name = Name.View();
};

}  // namespace Engine::Di
