#pragma once
// The compile-time half of injection: how each parameter form is fetched, how a class is
// constructed from its `Inject` list, and how injection methods are called. Include
// "engine/di/Container.h", not this file.
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/di/TypeName.h"
#include "engine/di/detail/ExtraArgs.h"
#include "engine/di/detail/InjectContext.h"

namespace Engine::Di {
class Container;
}

namespace Engine::Di::detail {

/// What a resolution found: the object as the requested type, and whether the caller owns it.
struct Resolved {
  std::shared_ptr<void> object;  // empty when an optional request found nothing
  bool madeForCaller = false;    // new per request: nobody else keeps it
};

/// The container's resolution entry points used by the templates below.
struct Access {
  static Resolved One(Container& c, std::type_index type, const std::string& name, std::string_view id,
                      const InjectContext& ctx, bool optional);
  static std::vector<Resolved> All(Container& c, std::type_index type, std::string_view id,
                                   const InjectContext& ctx);
  [[noreturn]] static void ThrowOwnedByCaller(const std::string& name, const InjectContext& ctx);
  [[noreturn]] static void ThrowUnusedArguments(const InjectContext& ctx, const std::string& unused);
};

/// One construction or injection in progress.
struct Step {
  Container& container;
  ArgCursor& args;
  const InjectContext& ctx;
};

template <typename D>
struct DepOf {
  using Param = D;
  static constexpr std::string_view id{};
};
template <FixedString N, typename T>
struct DepOf<Id<N, T>> {
  using Param = T;
  static constexpr std::string_view id = N.View();
};

template <typename T>
T* ResolveReference(Step& s, std::string_view id, bool optional) {
  using Plain = std::remove_const_t<T>;
  Resolved r = Access::One(s.container, typeid(Plain), TypeName<Plain>(), id, s.ctx, optional);
  if (r.madeForCaller) Access::ThrowOwnedByCaller(TypeName<Plain>(), s.ctx);
  return static_cast<T*>(r.object.get());
}

/// A parameter taken by value: an extra argument, or a copy of the bound object.
template <typename P>
struct Form {
  using Holder = P;
  static Holder Fetch(Step& s, std::string_view id) {
    if (id.empty())
      if (void* a = s.args.Take(typeid(P), false)) return *static_cast<P*>(a);
    Resolved r = Access::One(s.container, typeid(P), TypeName<P>(), id, s.ctx, false);
    return *static_cast<P*>(r.object.get());
  }
  static P Pass(Holder& h) { return std::move(h); }
};

/// `T&`: an extra argument, or the bound single / instance.
template <typename T>
struct Form<T&> {
  using Holder = T*;
  static Holder Fetch(Step& s, std::string_view id) {
    if (id.empty())
      if (void* a = s.args.Take(typeid(std::remove_const_t<T>), !std::is_const_v<T>)) return static_cast<T*>(a);
    return ResolveReference<T>(s, id, false);
  }
  static T& Pass(Holder h) { return *h; }
};

/// `T*`: like `T&`, but nullptr when nothing is bound.
template <typename T>
struct Form<T*> {
  using Holder = T*;
  static Holder Fetch(Step& s, std::string_view id) {
    if (id.empty())
      if (void* a = s.args.Take(typeid(std::remove_const_t<T>), !std::is_const_v<T>)) return static_cast<T*>(a);
    return ResolveReference<T>(s, id, true);
  }
  static T* Pass(Holder h) { return h; }
};

/// `std::shared_ptr<T>`: shares a single, or owns an object made new for this request.
template <typename T>
struct Form<std::shared_ptr<T>> {
  using Holder = std::shared_ptr<T>;
  static Holder Fetch(Step& s, std::string_view id) {
    if (id.empty())
      if (void* a = s.args.Take(typeid(std::shared_ptr<T>), false)) return *static_cast<std::shared_ptr<T>*>(a);
    using Plain = std::remove_const_t<T>;
    return std::static_pointer_cast<T>(
        Access::One(s.container, typeid(Plain), TypeName<Plain>(), id, s.ctx, false).object);
  }
  static std::shared_ptr<T> Pass(Holder& h) { return std::move(h); }
};

/// `std::vector<std::shared_ptr<T>>`: every binding of T, this context first, then its parents.
template <typename T>
struct Form<std::vector<std::shared_ptr<T>>> {
  using Holder = std::vector<std::shared_ptr<T>>;
  static Holder Fetch(Step& s, std::string_view id) {
    Holder all;
    for (Resolved& r : Access::All(s.container, typeid(std::remove_const_t<T>), id, s.ctx))
      all.push_back(std::static_pointer_cast<T>(r.object));
    return all;
  }
  static Holder Pass(Holder& h) { return std::move(h); }
};

/// `std::vector<T*>`: every binding of T; objects made new per request are refused (no owner).
template <typename T>
struct Form<std::vector<T*>> {
  using Holder = std::vector<T*>;
  static Holder Fetch(Step& s, std::string_view id) {
    Holder all;
    for (Resolved& r : Access::All(s.container, typeid(std::remove_const_t<T>), id, s.ctx)) {
      if (r.madeForCaller) Access::ThrowOwnedByCaller(TypeName<std::remove_const_t<T>>(), s.ctx);
      all.push_back(static_cast<T*>(r.object.get()));
    }
    return all;
  }
  static Holder Pass(Holder& h) { return std::move(h); }
};

template <typename T>
concept HasInjectDeps = requires { typename T::Inject; };

template <typename T, typename... Ds>
std::unique_ptr<T> ConstructWith(Deps<Ds...>, Step& s) {
  static_assert(std::is_constructible_v<T, typename DepOf<Ds>::Param...>,
                "T::Inject does not match a public constructor of T (a derived class restates Inject)");
  // Braces fix the order: parameters are fetched left to right, so extra arguments of the same
  // type are handed out in parameter order.
  std::tuple<typename Form<typename DepOf<Ds>::Param>::Holder...> holders{
      Form<typename DepOf<Ds>::Param>::Fetch(s, DepOf<Ds>::id)...};
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return std::make_unique<T>(Form<typename DepOf<Ds>::Param>::Pass(std::get<I>(holders))...);
  }(std::index_sequence_for<Ds...>{});
}

template <typename T>
std::unique_ptr<T> Construct(Step& s) {
  static_assert(!std::is_abstract_v<T>, "an abstract type cannot be made: bind it To<a concrete class>()");
  if constexpr (HasInjectDeps<T>) {
    return ConstructWith<T>(typename T::Inject{}, s);
  } else {
    static_assert(std::is_default_constructible_v<T>,
                  "T has no default constructor: state its dependencies with `using Inject = Engine::Di::Deps<...>;`");
    return std::make_unique<T>();
  }
}

template <typename T, typename Method, typename... P>
void CallWith(T& object, Method method, Step& s) {
  std::tuple<typename Form<P>::Holder...> holders{Form<P>::Fetch(s, {})...};
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (object.*method)(Form<P>::Pass(std::get<I>(holders))...);
  }(std::index_sequence_for<P...>{});
}

template <typename T, typename B, typename R, typename... P>
void CallMethod(T& object, R (B::*method)(P...), Step& s) {
  CallWith<T, decltype(method), P...>(object, method, s);
}
template <typename T, typename B, typename R, typename... P>
void CallMethod(T& object, R (B::*method)(P...) noexcept, Step& s) {
  CallWith<T, decltype(method), P...>(object, method, s);
}

template <typename T, auto... Ms>
void CallListed(T& object, Methods<Ms...>, Step& s) {
  (CallMethod(object, Ms, s), ...);
}

/// Runs T's injection methods: `Construct`, then `Constructor`, then those listed in
/// `T::InjectMethods`. Parameter types come from the member-function pointers. The methods must be
/// public and not overloaded, or they are not seen.
template <typename T>
void InjectMethods(T& object, Step& s) {
  if constexpr (requires { &T::Construct; }) CallMethod(object, &T::Construct, s);
  if constexpr (requires { &T::Constructor; }) CallMethod(object, &T::Constructor, s);
  if constexpr (requires { typename T::InjectMethods; }) CallListed(object, typename T::InjectMethods{}, s);
}

/// Constructs T and runs its injection methods; every extra argument must have been used.
template <typename T>
std::unique_ptr<T> Build(Container& c, const ExtraArgs* args, const InjectContext& ctx) {
  ArgCursor cursor(args);
  Step s{c, cursor, ctx};
  std::unique_ptr<T> object = Construct<T>(s);
  InjectMethods(*object, s);
  if (std::string unused = cursor.Unused(); !unused.empty()) Access::ThrowUnusedArguments(ctx, unused);
  return object;
}

/// Runs T's injection methods on an existing object.
template <typename T>
void InjectInto(T& object, Container& c, const ExtraArgs* args, const InjectContext& ctx) {
  ArgCursor cursor(args);
  Step s{c, cursor, ctx};
  InjectMethods(object, s);
  if (std::string unused = cursor.Unused(); !unused.empty()) Access::ThrowUnusedArguments(ctx, unused);
}

}  // namespace Engine::Di::detail
