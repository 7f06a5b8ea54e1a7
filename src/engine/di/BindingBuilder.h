#pragma once
// Included by Container.h.
#include <concepts>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Error.h"
#include "engine/di/Container.h"

namespace Engine::Di {

namespace detail {

template <typename T, typename... Ts>
struct FirstOf {
  using Type = T;
};

template <typename C>
Creator NewCreator() {
  return [](Container& owner, const ExtraArgs& args) -> std::shared_ptr<void> {
    return std::shared_ptr<C>(Build<C>(owner, &args, *currentStep));
  };
}

/// A pointer the container hands out but does not own (an instance owned elsewhere).
template <typename T>
std::shared_ptr<T> NotOwned(T* object) {
  return std::shared_ptr<T>(std::shared_ptr<void>(), object);
}

template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <typename T>
struct IsUniquePtr : std::false_type {};
template <typename T, typename D>
struct IsUniquePtr<std::unique_ptr<T, D>> : std::true_type {};

/// Turns what a creation function returned (shared_ptr, unique_ptr, pointer or reference to C or
/// a class derived from C) into the container's pointer to C.
template <typename C, typename R>
std::shared_ptr<C> FromResult(R&& result) {
  using Plain = std::remove_cvref_t<R>;
  std::shared_ptr<C> object;
  if constexpr (IsSharedPtr<Plain>::value || IsUniquePtr<Plain>::value) object = std::move(result);
  else if constexpr (std::is_pointer_v<Plain>) object = NotOwned<C>(result);
  else {
    static_assert(std::is_lvalue_reference_v<R>, "a creation function returns a pointer or a reference");
    object = NotOwned<C>(&result);
  }
  if (!object) throw Error("The creation function of " + TypeName<C>() + " returned nothing");
  return object;
}

inline GameObject& ObjectOf(GameObject& object) { return object; }
inline GameObject& ObjectOf(GameObject* object) {
  if (!object) throw Error("A creation function returned no game object");
  return *object;
}

template <typename C, typename... Contracts>
void SetConcrete(Binding& b) {
  b.concrete = typeid(C);
  b.concreteName = &TypeName<C>();
  Upcast casts[] = {&UpcastTo<C, Contracts>...};
  for (std::size_t i = 0; i < b.contracts.size(); ++i) b.contracts[i].cast = casts[i];
}

template <typename C, typename I>
void AddContract(std::vector<Contract>& contracts) {
  for (const Contract& c : contracts)
    if (c.type == typeid(I)) return;
  contracts.push_back({typeid(I), &TypeName<I>(), &UpcastTo<C, I>});
}

template <typename C, typename... Is>
void AddListed(std::vector<Contract>& contracts, Types<Is...>) {
  static_assert((std::is_base_of_v<Is, C> && ...), "every type in C::Interfaces must be a base of C");
  (AddContract<C, Is>(contracts), ...);
}

/// Every interface C is bound under by BindInterfacesTo.
template <typename C>
std::vector<Contract> InterfacesOf() {
  std::vector<Contract> contracts;
  if constexpr (std::is_base_of_v<IInitializable, C>) AddContract<C, IInitializable>(contracts);
  if constexpr (std::is_base_of_v<IDisposable, C>) AddContract<C, IDisposable>(contracts);
  if constexpr (std::is_base_of_v<ITickable, C>) AddContract<C, ITickable>(contracts);
  if constexpr (std::is_base_of_v<IFixedTickable, C>) AddContract<C, IFixedTickable>(contracts);
  if constexpr (std::is_base_of_v<ILateTickable, C>) AddContract<C, ILateTickable>(contracts);
  if constexpr (requires { typename C::Interfaces; }) AddListed<C>(contracts, typename C::Interfaces{});
  return contracts;
}

}  // namespace detail

/// The fluent form of one binding, read in the order of the composition tables:
/// `Bind<IAdsAdapter>().To<IronSourceAdsAdapter>().AsSingle().WithArguments(key, key2)`,
/// `Bind<LevelReward>().FromInstance(levelReward)`, `BindInterfacesAndSelfTo<AppController>()
/// .AsSingle().NonLazy()`. `Sourced` is true once FromInstance / FromMethod chose the source.
template <typename C, bool Sourced, typename... Contracts>
class BindingBuilder {
 public:
  BindingBuilder(Container& container, detail::Binding& binding) : container_(&container), binding_(&binding) {}

  /// The concrete class made for the requested types (each must be D or a base of D).
  template <typename D>
    requires(!Sourced && sizeof...(Contracts) > 0)
  BindingBuilder<D, false, Contracts...> To() {
    static_assert(((std::is_base_of_v<Contracts, D> || std::is_same_v<Contracts, D>) && ...),
                  "To<D>(): D must be, or derive from, every requested type");
    if (binding_->lifetime != detail::Lifetime::Unset)
      throw Error("To<" + TypeName<D>() + ">() must come before the lifetime of the binding");
    detail::SetConcrete<D, Contracts...>(*binding_);
    return {*container_, *binding_};
  }

  /// Binds an existing object the container does not own; it must outlive the container.
  template <typename D>
    requires(!Sourced && (std::is_base_of_v<C, D> || std::is_same_v<C, D>))
  BindingBuilder<C, true, Contracts...> FromInstance(D& object) {
    return Instance(detail::NotOwned<C>(&object));
  }
  /// Binds an existing object the container shares.
  template <typename D>
    requires(!Sourced && (std::is_base_of_v<C, D> || std::is_same_v<C, D>))
  BindingBuilder<C, true, Contracts...> FromInstance(std::shared_ptr<D> object) {
    if (!object) throw Error("FromInstance of " + TypeName<C>() + " was given nothing");
    return Instance(std::move(object));
  }

  /// Makes the object with `make(Container&)` (or `make()`), which returns a shared_ptr or
  /// unique_ptr (the container owns it) or a pointer or reference (owned elsewhere). The result
  /// is not injected; the function may call Container::Inject itself. Needs a lifetime.
  template <typename F>
    requires(!Sourced)
  BindingBuilder<C, true, Contracts...> FromMethod(F make) {
    binding_->create = [make = std::move(make)](Container& owner, const detail::ExtraArgs&) -> std::shared_ptr<void> {
      if constexpr (std::is_invocable_v<F&, Container&>) return detail::FromResult<C>(make(owner));
      else return detail::FromResult<C>(make());
    };
    return {*container_, *binding_};
  }

  /// The first C in the hierarchy of this context's scene, depth-first in sibling order (inactive
  /// objects included unless told otherwise). Not injected again: the scene context injects its
  /// scene. Needs a lifetime (AsSingle).
  BindingBuilder<C, true, Contracts...> FromComponentInHierarchy(bool includeInactive = true)
    requires(!Sourced && std::is_base_of_v<Component, C>)
  {
    binding_->create = [includeInactive](Container& owner, const detail::ExtraArgs&) -> std::shared_ptr<void> {
      if (!owner.scene()) throw Error("FromComponentInHierarchy of " + TypeName<C>() + " needs a scene context");
      C* found = owner.scene()->template FindObjectOfType<C>(includeInactive);
      if (!found)
        throw Error("No " + TypeName<C>() + " in the hierarchy of scene \"" + owner.scene()->name() + "\"");
      return detail::NotOwned<C>(found);
    };
    return {*container_, *binding_};
  }

  /// A new C on a new game object of this context's scene (the project context: kept across
  /// scene loads), injected before it wakes. The object belongs to the scene.
  BindingBuilder<C, true, Contracts...> FromNewComponentOnNewGameObject()
    requires(!Sourced && std::is_base_of_v<Component, C>)
  {
    binding_->create = [](Container& owner, const detail::ExtraArgs& args) -> std::shared_ptr<void> {
      return detail::NotOwned<C>(&owner.template NewComponentOnNewObject<C>(&args));
    };
    return {*container_, *binding_};
  }

  /// The C of a new object tree made by `make(Container&)` (a copy of a template, say), returned
  /// as GameObject& or GameObject*; the container injects the whole tree, then takes its first C.
  template <typename F>
  BindingBuilder<C, true, Contracts...> FromComponentInNewObject(F make)
    requires(!Sourced && std::is_base_of_v<Component, C>)
  {
    binding_->create = [make = std::move(make)](Container& owner, const detail::ExtraArgs&) -> std::shared_ptr<void> {
      return detail::NotOwned<C>(&owner.template InjectGameObjectForComponent<C>(detail::ObjectOf(make(owner))));
    };
    return {*container_, *binding_};
  }

  /// One object per binding, made on first request (or at start when eager / on a list).
  BindingBuilder& AsSingle() {
    if (binding_->lifetime == detail::Lifetime::Instance) return *this;  // an instance is one object already
    SetLifetime(detail::Lifetime::Single);
    return *this;
  }
  /// A new object for every request; it belongs to whoever asked.
  BindingBuilder& AsTransient() {
    SetLifetime(detail::Lifetime::Transient);
    return *this;
  }

  /// Bound under an identifier: only requests with the same identifier find it.
  BindingBuilder& WithId(std::string_view id) {
    binding_->id = std::string(id);
    return *this;
  }

  /// Extra constructor arguments, matched to parameters by exact type before the container is
  /// asked. They are copied; pass std::ref(x) to hand over a reference.
  template <typename... A>
    requires(!Sourced)
  BindingBuilder& WithArguments(A&&... args) {
    (binding_->args.push_back(detail::StoredArg(std::forward<A>(args))), ...);
    return *this;
  }

  /// The binding serves only requests made while constructing or injecting an R.
  template <typename R>
  BindingBuilder& WhenInjectedInto() {
    binding_->injectedInto = typeid(R);
    binding_->injectedIntoName = &TypeName<R>();
    return *this;
  }

  /// Made when the context starts, even if nobody asks.
  BindingBuilder& NonLazy() {
    binding_->eager = true;
    return *this;
  }

 private:
  BindingBuilder<C, true, Contracts...> Instance(std::shared_ptr<C> object) {
    binding_->lifetime = detail::Lifetime::Instance;
    binding_->object = std::move(object);
    return {*container_, *binding_};
  }

  void SetLifetime(detail::Lifetime lifetime) {
    if (binding_->lifetime != detail::Lifetime::Unset)
      throw Error("The binding of " + TypeName<C>() + " was given two lifetimes");
    binding_->lifetime = lifetime;
    if constexpr (!Sourced) binding_->create = detail::NewCreator<C>();
  }

  Container* container_;
  detail::Binding* binding_;
};

template <typename... Contracts>
  requires(sizeof...(Contracts) > 0)
auto Container::Bind() {
  using First = typename detail::FirstOf<Contracts...>::Type;
  CheckOpenForBindings(TypeName<First>());
  detail::Binding& b = AddBinding({detail::Contract{typeid(Contracts), &TypeName<Contracts>(), nullptr}...});
  // Until To<>() says otherwise, the first requested type is the concrete one.
  if constexpr (((std::is_base_of_v<Contracts, First> || std::is_same_v<Contracts, First>) && ...))
    detail::SetConcrete<First, Contracts...>(b);
  return BindingBuilder<First, false, Contracts...>(*this, b);
}

template <typename C>
auto Container::BindInterfacesTo() {
  CheckOpenForBindings(TypeName<C>());
  std::vector<detail::Contract> contracts = detail::InterfacesOf<C>();
  if (contracts.empty())
    throw Error("BindInterfacesTo<" + TypeName<C>() +
                ">: it implements no interface the container knows; list them in `using Interfaces = "
                "Engine::Di::Types<...>;`");
  detail::Binding& b = AddBinding(std::move(contracts));
  b.concrete = typeid(C);
  b.concreteName = &TypeName<C>();
  return BindingBuilder<C, false>(*this, b);
}

template <typename C>
auto Container::BindInterfacesAndSelfTo() {
  CheckOpenForBindings(TypeName<C>());
  std::vector<detail::Contract> contracts{{typeid(C), &TypeName<C>(), &detail::UpcastTo<C, C>}};
  for (detail::Contract& c : detail::InterfacesOf<C>()) contracts.push_back(c);
  detail::Binding& b = AddBinding(std::move(contracts));
  b.concrete = typeid(C);
  b.concreteName = &TypeName<C>();
  return BindingBuilder<C, false>(*this, b);
}

}  // namespace Engine::Di
