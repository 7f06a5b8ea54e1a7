#pragma once
// Included by Factory.h.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/di/Container.h"
#include "engine/di/Factory.h"

namespace Engine::Di {

namespace detail {
template <typename Product, typename T, typename ArgsList>
struct FactoryCreators;

template <typename Product, typename T, typename... Args>
struct FactoryCreators<Product, T, TypeList<Args...>> {
  using Creator = std::function<Product(Args...)>;

  static Creator New(Container& owner) {
    if constexpr (ProductOf<T>::owned) {
      return [&owner](Args... args) -> Product { return owner.Instantiate<T>(std::forward<Args>(args)...); };
    } else {
      return [](Args...) -> Product {
        throw Error("Factory of " + TypeName<T>() + " makes scene objects: bind it FromPool or FromMethod");
      };
    }
  }

  template <typename TPool>
  static Creator Pool(Container& owner) {
    static_assert(!ProductOf<T>::owned, "a pool keeps its items: pool-backed factories make scene objects");
    TPool& pool = owner.Resolve<TPool>();
    return [&pool](Args... args) -> Product { return &pool.Spawn(std::forward<Args>(args)...); };
  }

  template <typename F>
  static Creator Method(Container& owner, F& make) {
    return [&owner, make](Args... args) -> Product { return make(owner, std::forward<Args>(args)...); };
  }
};
}  // namespace detail

/// How a bound factory makes its products. A factory is one object per container ("single"),
/// made on first request; it must not outlive the container that made it.
template <typename TFactory>
class FactoryBindingBuilder {
 public:
  using Creator = typename TFactory::Creator;
  using Creators = detail::FactoryCreators<typename TFactory::Product, typename TFactory::Item,
                                           typename TFactory::ArgList>;
  using MakeCreator = std::function<Creator(Container&)>;

  FactoryBindingBuilder(detail::Binding& binding, std::shared_ptr<MakeCreator> makeCreator)
      : binding_(&binding), makeCreator_(std::move(makeCreator)) {}

  /// Products are spawned from the pool bound under TPool (a MemoryPool with the same arguments).
  template <typename TPool>
  FactoryBindingBuilder& FromPool() {
    *makeCreator_ = [](Container& owner) { return Creators::template Pool<TPool>(owner); };
    return *this;
  }

  /// Products come from `make(Container&, Args...)`.
  template <typename F>
  FactoryBindingBuilder& FromMethod(F make) {
    *makeCreator_ = [make = std::move(make)](Container& owner) mutable { return Creators::Method(owner, make); };
    return *this;
  }

  /// Made when the context starts, even if nobody asks.
  FactoryBindingBuilder& NonLazy() {
    binding_->eager = true;
    return *this;
  }

  /// Called by Container::BindFactory: the binding makes the factory and gives it its creator.
  static detail::Creator FactoryCreator(std::shared_ptr<MakeCreator> makeCreator) {
    return [makeCreator](Container& owner, const detail::ExtraArgs& args) -> std::shared_ptr<void> {
      std::shared_ptr<TFactory> factory = detail::Build<TFactory>(owner, &args, *detail::currentStep);
      factory->create_ = (*makeCreator)(owner);
      return factory;
    };
  }

 private:
  detail::Binding* binding_;
  std::shared_ptr<MakeCreator> makeCreator_;
};

template <typename TFactory>
FactoryBindingBuilder<TFactory> Container::BindFactory() {
  using Builder = FactoryBindingBuilder<TFactory>;
  auto makeCreator = std::make_shared<typename Builder::MakeCreator>(
      [](Container& owner) { return Builder::Creators::New(owner); });
  CheckOpenForBindings(TypeName<TFactory>());
  detail::Binding& b = AddBinding({detail::Contract{typeid(TFactory), &TypeName<TFactory>(), nullptr}});
  detail::SetConcrete<TFactory, TFactory>(b);
  b.lifetime = detail::Lifetime::Single;
  b.create = Builder::FactoryCreator(makeCreator);
  return Builder(b, makeCreator);
}

}  // namespace Engine::Di
