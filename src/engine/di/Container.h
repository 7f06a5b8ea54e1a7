#pragma once
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Error.h"
#include "engine/di/ComponentInjectors.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Installer.h"
#include "engine/di/TickLists.h"
#include "engine/di/TypeName.h"
#include "engine/di/detail/Binding.h"
#include "engine/di/detail/ExtraArgs.h"
#include "engine/di/detail/Injection.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

namespace Engine::Di {

template <typename C, bool Sourced, typename... Contracts>
class BindingBuilder;
template <typename TFactory>
class FactoryBindingBuilder;
template <typename TPool>
class PoolBindingBuilder;
class SceneContext;

/// The dependency-injection container of one context. It holds bindings (requested types →
/// how the object is made and how long it lives), makes objects on request with their
/// dependencies, and after the context's installers ran (`Start`) makes the eager objects and
/// those bound to the lifecycle interfaces, then initialises them; `Dispose` ends them.
///
/// Lookup goes to the parent container when this one has no binding for a type; a binding's own
/// dependencies are resolved from the container that holds the binding. Every container binds
/// itself (`Container&`) and its tick lists (`TickLists&`). Errors are Engine::Error and name the
/// missing type and who asked for it. Frame thread only.
///
/// Ownership: the container owns its singles and releases them in reverse creation order when it
/// dies; objects made new per request belong to whoever asked for them. A child container must
/// die before its parent.
///
///     void GameSceneInstaller::InstallBindings(Engine::Di::Container& c) {
///       c.Bind<FloatingTextGenerator>().AsSingle();
///       c.BindInterfacesAndSelfTo<InputHandler>().AsSingle();          // via lists
///       c.Bind<CameraFollower>().FromInstance(*cameraFollower);          // a designer field
///       c.Bind<PlayerBehaviourFactory>().AsTransient();
///       c.Bind<IAdsAdapter>().To<IronSourceAdsAdapter>().AsSingle().WithArguments(androidKey, iosKey);
///       c.Bind<HudView>().FromComponentInHierarchy().AsSingle();
///       c.BindInterfacesAndSelfTo<AdsService>().AsSingle().NonLazy();   // eager
///     }
///     auto level = container.Instantiate<LevelController>(levelView);   // view passed explicitly
class Container {
 public:
  explicit Container(Container* parent = nullptr);
  ~Container();
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  /// Starts a binding under the requested types (self: `Bind<Foo>()`; interfaces:
  /// `Bind<IFoo>().To<Foo>()`; both: `Bind<Foo, IFoo>()`). Finish it with a lifetime.
  template <typename... Contracts>
    requires(sizeof...(Contracts) > 0)
  auto Bind();
  /// Binds C under every interface it implements, not its own type: the container's lifecycle
  /// interfaces it derives from, plus those listed in `C::Interfaces` (Engine::Di::Types<...>).
  template <typename C>
  auto BindInterfacesTo();
  /// Binds C under its own type and every interface it implements.
  template <typename C>
  auto BindInterfacesAndSelfTo();
  /// Binds a Factory<Args..., T> subclass (or the Factory itself) as a single made by this container.
  template <typename TFactory>
  FactoryBindingBuilder<TFactory> BindFactory();
  /// Binds a MemoryPool<Args..., T> subclass (or the pool itself) as a single of this container.
  template <typename TPool>
  PoolBindingBuilder<TPool> BindMemoryPool();

  /// Runs an installer on this container (an installer may call others).
  void Install(Installer& installer);
  template <typename TInstaller, typename... A>
  void Install(A&&... args) {
    TInstaller installer(std::forward<A>(args)...);
    Install(static_cast<Installer&>(installer));
  }

  /// The object bound under T (single or instance). Objects made new per request cannot be had
  /// by reference: use ResolveShared.
  template <typename T>
  T& Resolve(std::string_view id = {});
  /// Like Resolve, or nullptr when nothing is bound under T here or in a parent.
  template <typename T>
  T* TryResolve(std::string_view id = {});
  /// The object bound under T, shared; for new-per-request bindings the caller is the only owner.
  template <typename T>
  std::shared_ptr<T> ResolveShared(std::string_view id = {});
  /// Every object bound under T: this container's bindings in binding order, then the parent's.
  template <typename T>
  std::vector<std::shared_ptr<T>> ResolveAll(std::string_view id = {});
  /// The object bound under T if it exists already (an instance, or a single made before), else
  /// nullptr; nothing is made. The first binding of T found, here then in a parent, answers.
  template <typename T>
  T* FindMade(std::string_view id = {}) const {
    return static_cast<T*>(MadeObject(typeid(T), id).get());
  }
  /// True when T is bound here or in a parent.
  template <typename T>
  bool HasBinding(std::string_view id = {}) const {
    return FindOwn(typeid(T), id) || (parent_ && parent_->HasBinding<T>(id));
  }

  /// Makes a new T (bound or not) with its dependencies and runs its injection methods. `extra`
  /// arguments are matched to parameters by exact type, in order, before the container is asked;
  /// lvalues are passed by reference. Every extra argument must be used.
  template <typename T, typename... A>
  std::unique_ptr<T> Instantiate(A&&... extra);
  /// Runs T's injection methods (`Construct`, `Constructor`, `T::InjectMethods`) on `object`.
  template <typename T, typename... A>
  void Inject(T& object, A&&... extra);

  /// Injects every component of `root`'s tree, inactive objects included, parents before
  /// children and each object's components in order: the seam for copies of templates. A
  /// component type that never went through InjectorFor<T>() is skipped.
  void InjectGameObject(GameObject& root);
  /// InjectGameObject (T's own type registered first), then the first T of the tree (inactive
  /// objects included); an error when the tree has none.
  template <typename T>
  T& InjectGameObjectForComponent(GameObject& root);
  /// Adds a T to `object` and injects it; `extra` arguments go to its injection methods. On an
  /// active object the component wakes before its injection.
  template <typename T, typename... A>
  T& InstantiateComponent(GameObject& object, A&&... extra);
  /// A new game object named after T, holding a new T that is injected before it wakes. It lives
  /// in this context's scene, or for the project context in the active scene, kept across loads.
  template <typename T, typename... A>
  T& InstantiateComponentOnNewGameObject(A&&... extra);
  /// The scene of this container's scene context, or null.
  Engine::Scene* scene() const { return scene_; }

  /// After the installers ran: makes, in binding order, every eager object and every object bound
  /// to a lifecycle interface, then calls Initialize on the IInitializable ones in binding order.
  /// Checks every binding first (lifetime set, no binding made twice).
  void Start();
  /// Calls Dispose on the IDisposable objects in reverse binding order, empties the tick lists
  /// and releases the singles (reverse creation order). Runs once; the destructor calls it.
  void Dispose();
  bool Started() const { return started_; }

  TickLists& Ticks() { return *ticks_; }
  Container* Parent() const { return parent_; }

 private:
  template <typename, bool, typename...>
  friend class BindingBuilder;
  template <typename>
  friend class FactoryBindingBuilder;
  template <typename>
  friend class PoolBindingBuilder;
  friend struct detail::Access;
  friend class SceneContext;

  template <typename T>
  T& NewComponentOnNewObject(const detail::ExtraArgs* args);
  detail::Binding& AddBinding(std::vector<detail::Contract> contracts);
  const detail::Binding* FindOwn(std::type_index type, std::string_view id) const;
  std::shared_ptr<void> MadeObject(std::type_index type, std::string_view id) const;
  detail::Resolved ResolveOne(std::type_index type, const std::string& name, std::string_view id,
                              const detail::InjectContext& ctx, bool optional);
  std::vector<detail::Resolved> ResolveList(std::type_index type, std::string_view id, const detail::InjectContext& ctx);
  std::vector<detail::Binding*> Candidates(std::type_index type, std::string_view id, std::type_index requester);
  detail::Resolved Provide(detail::Binding& binding, std::type_index contract, const detail::InjectContext& ctx);
  std::shared_ptr<void> Make(detail::Binding& binding, const detail::InjectContext& ctx);
  std::shared_ptr<void> ObjectForStart(detail::Binding& binding, const detail::InjectContext& ctx);
  void Validate() const;
  void CheckOpenForBindings(const std::string& what) const;
  /// The current resolution step, or a root step naming the caller.
  static const detail::InjectContext& CallerStep();

  Container* parent_;
  std::vector<std::unique_ptr<detail::Binding>> bindings_;
  std::unordered_map<std::type_index, std::vector<detail::Binding*>> index_;
  std::vector<std::shared_ptr<void>*> made_;        // creation order, released backwards
  std::deque<std::shared_ptr<void>> madeForLists_;  // new-per-request objects the lists keep
  std::vector<IInitializable*> initializables_;
  std::vector<IDisposable*> disposables_;
  std::unique_ptr<TickLists> ticks_;
  Engine::Scene* scene_ = nullptr;
  bool started_ = false;
  bool disposed_ = false;
};

template <typename T>
void InjectComponentAs(Component& component, Container& container) {
  container.Inject(static_cast<T&>(component));
}

/// T's component injector (Construct / Constructor / T::InjectMethods with dependencies from the
/// container), registered on first use so that InjectGameObject finds it by run-time type.
template <typename T>
ComponentInjector InjectorFor() {
  static_assert(std::is_base_of_v<Component, T>, "InjectorFor<T> is for scene components");
  static const bool registered = (ComponentInjectors::Register(typeid(T), &InjectComponentAs<T>), true);
  (void)registered;
  return &InjectComponentAs<T>;
}

template <typename T>
T& Container::Resolve(std::string_view id) {
  detail::Resolved r = ResolveOne(typeid(T), TypeName<T>(), id, CallerStep(), false);
  if (r.madeForCaller) detail::Access::ThrowOwnedByCaller(TypeName<T>(), CallerStep());
  return *static_cast<T*>(r.object.get());
}

template <typename T>
T* Container::TryResolve(std::string_view id) {
  detail::Resolved r = ResolveOne(typeid(T), TypeName<T>(), id, CallerStep(), true);
  if (r.madeForCaller) detail::Access::ThrowOwnedByCaller(TypeName<T>(), CallerStep());
  return static_cast<T*>(r.object.get());
}

template <typename T>
std::shared_ptr<T> Container::ResolveShared(std::string_view id) {
  return std::static_pointer_cast<T>(ResolveOne(typeid(T), TypeName<T>(), id, CallerStep(), false).object);
}

template <typename T>
std::vector<std::shared_ptr<T>> Container::ResolveAll(std::string_view id) {
  std::vector<std::shared_ptr<T>> all;
  for (detail::Resolved& r : ResolveList(typeid(T), id, CallerStep()))
    all.push_back(std::static_pointer_cast<T>(r.object));
  return all;
}

template <typename T, typename... A>
std::unique_ptr<T> Container::Instantiate(A&&... extra) {
  detail::ExtraArgs args{detail::ForwardArg(std::forward<A>(extra))...};
  detail::InjectContext step{detail::currentStep, nullptr, typeid(T), TypeName<T>()};
  detail::StepScope scope(step);
  return detail::Build<T>(*this, &args, step);
}

template <typename T, typename... A>
void Container::Inject(T& object, A&&... extra) {
  detail::ExtraArgs args{detail::ForwardArg(std::forward<A>(extra))...};
  detail::InjectContext step{detail::currentStep, nullptr, typeid(T), TypeName<T>()};
  detail::StepScope scope(step);
  detail::InjectInto(object, *this, &args, step);
}

template <typename T>
T& Container::InjectGameObjectForComponent(GameObject& root) {
  InjectorFor<T>();
  InjectGameObject(root);
  if (T* found = root.GetComponentInChildren<T>(true)) return *found;
  throw Error("The object \"" + root.name() + "\" has no " + TypeName<T>() + " (asked for by " +
              std::string(CallerStep().requesterName.empty() ? "a direct call" : CallerStep().requesterName) + ")");
}

template <typename T, typename... A>
T& Container::InstantiateComponent(GameObject& object, A&&... extra) {
  InjectorFor<T>();
  T& component = object.AddComponent<T>();
  Inject(component, std::forward<A>(extra)...);
  return component;
}

template <typename T, typename... A>
T& Container::InstantiateComponentOnNewGameObject(A&&... extra) {
  detail::ExtraArgs args{detail::ForwardArg(std::forward<A>(extra))...};
  return NewComponentOnNewObject<T>(&args);
}

template <typename T>
T& Container::NewComponentOnNewObject(const detail::ExtraArgs* args) {
  InjectorFor<T>();
  Engine::Scene& home = scene_ ? *scene_ : Runtime::Current().scenes().ActiveOrDefault();
  GameObject& object = home.CreateGameObject(TypeName<T>());
  object.SetActive(false);  // so that it wakes injected
  T& component = object.AddComponent<T>();
  try {
    detail::InjectContext step{detail::currentStep, nullptr, typeid(T), TypeName<T>()};
    detail::StepScope scope(step);
    detail::InjectInto(component, *this, args, step);
  } catch (...) {
    Engine::Destroy(&object);
    throw;
  }
  if (!scene_) Engine::DontDestroyOnLoad(object);
  object.SetActive(true);
  return component;
}

}  // namespace Engine::Di

#include "engine/di/BindingBuilder.h"
