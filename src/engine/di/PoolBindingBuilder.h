#pragma once
// Included by MemoryPool.h.
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/di/Container.h"
#include "engine/di/MemoryPool.h"
#include "engine/di/Product.h"

namespace Engine::Di {

/// How a bound memory pool makes its items and how many it makes up front. The pool is one object
/// per container ("single"), made on first request or, with NonLazy, when the context starts.
template <typename TPool>
class PoolBindingBuilder {
 public:
  using Item = typename TPool::Item;
  struct Settings {
    std::size_t initialSize = 0;
    std::function<std::shared_ptr<Item>(Container&)> make = &MakeNew;
  };

  /// The default item: a plain object made by the container with injection.
  static std::shared_ptr<Item> MakeNew(Container& owner) {
    if constexpr (ProductOf<Item>::owned) return owner.Instantiate<Item>();
    else throw Error("Memory pool of " + TypeName<Item>() + " keeps scene objects: give it FromMethod");
  }

  PoolBindingBuilder(detail::Binding& binding, std::shared_ptr<Settings> settings)
      : binding_(&binding), settings_(std::move(settings)) {}

  /// Items made when the pool is made.
  PoolBindingBuilder& WithInitialSize(std::size_t count) {
    settings_->initialSize = count;
    return *this;
  }

  /// Items come from `make(Container&)`, returning a shared_ptr or unique_ptr (the pool owns the
  /// item) or a pointer or reference (a scene component owned by its game object).
  template <typename F>
  PoolBindingBuilder& FromMethod(F make) {
    settings_->make = [make = std::move(make)](Container& owner) { return detail::FromResult<Item>(make(owner)); };
    return *this;
  }

  /// Items are the Item component of new object trees made by `make(Container&)` (copies of a
  /// template under the pool's holder, say), returned as GameObject& or GameObject*; the
  /// container injects each tree before the pool takes its first Item.
  template <typename F>
  PoolBindingBuilder& FromComponentInNewObject(F make) {
    static_assert(std::is_base_of_v<Component, Item>, "FromComponentInNewObject makes scene components");
    settings_->make = [make = std::move(make)](Container& owner) {
      return detail::NotOwned<Item>(&owner.template InjectGameObjectForComponent<Item>(detail::ObjectOf(make(owner))));
    };
    return *this;
  }

  /// Made when the context starts, even if nobody asks.
  PoolBindingBuilder& NonLazy() {
    binding_->eager = true;
    return *this;
  }

  /// Called by Container::BindMemoryPool: the binding makes the pool, then its first items.
  static detail::Creator PoolCreator(std::shared_ptr<Settings> settings) {
    return [settings](Container& owner, const detail::ExtraArgs& args) -> std::shared_ptr<void> {
      std::shared_ptr<TPool> pool = detail::Build<TPool>(owner, &args, *detail::currentStep);
      pool->make_ = [&owner, make = settings->make] { return make(owner); };
      pool->ExpandTo(settings->initialSize);
      return pool;
    };
  }

 private:
  detail::Binding* binding_;
  std::shared_ptr<Settings> settings_;
};

template <typename TPool>
PoolBindingBuilder<TPool> Container::BindMemoryPool() {
  using Builder = PoolBindingBuilder<TPool>;
  CheckOpenForBindings(TypeName<TPool>());
  auto settings = std::make_shared<typename Builder::Settings>();
  detail::Binding& b = AddBinding({detail::Contract{typeid(TPool), &TypeName<TPool>(), nullptr}});
  detail::SetConcrete<TPool, TPool>(b);
  b.lifetime = detail::Lifetime::Single;
  b.create = Builder::PoolCreator(settings);
  return Builder(b, settings);
}

}  // namespace Engine::Di
