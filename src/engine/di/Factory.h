#pragma once
#include <functional>
#include <utility>

#include "engine/core/Error.h"
#include "engine/di/Product.h"
#include "engine/di/TypeName.h"
#include "engine/di/detail/TypeList.h"

namespace Engine::Di {

template <typename TFactory>
class FactoryBindingBuilder;

namespace detail {
template <typename T, typename ArgsList>
class FactoryImpl;

template <typename T, typename... Args>
class FactoryImpl<T, TypeList<Args...>> {
 public:
  using Product = typename ProductOf<T>::Type;
  using Item = T;
  using ArgList = TypeList<Args...>;
  using Creator = std::function<Product(Args...)>;

  virtual ~FactoryImpl() = default;

  /// A new T: by default made by the binding's container with `args` as extra arguments (matched
  /// to T's parameters by type, lvalues by reference) and the rest injected.
  Product Create(Args... args) {
    if (!create_)
      throw Error("Factory of " + TypeName<T>() + " was not made by a container: bind it with BindFactory");
    return create_(std::forward<Args>(args)...);
  }

 private:
  template <typename>
  friend class Engine::Di::FactoryBindingBuilder;
  Creator create_;
};
}  // namespace detail

/// A factory made by the container: `Factory<Args..., T>` has `Create(Args...)` returning a new T
/// (ProductOf<T>::Type). Bind it (or a class derived from it, the game's `SomeThing::Factory`)
/// with `container.BindFactory<TFactory>()`, optionally `.FromPool<TPool>()` or `.FromMethod(f)`.
template <typename... Ts>
class Factory : public detail::FactoryImpl<typename detail::SplitLast<Ts...>::Last,
                                           typename detail::SplitLast<Ts...>::Init> {};

}  // namespace Engine::Di

#include "engine/di/FactoryBindingBuilder.h"
