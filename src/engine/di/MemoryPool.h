#pragma once
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Error.h"
#include "engine/di/TypeName.h"
#include "engine/di/detail/TypeList.h"
#include "engine/scene/Object.h"

namespace Engine::Di {

template <typename TPool>
class PoolBindingBuilder;

namespace detail {
template <typename T, typename ArgsList>
class MemoryPoolImpl;

template <typename T, typename... Args>
class MemoryPoolImpl<T, TypeList<Args...>> {
 public:
  using Item = T;

  MemoryPoolImpl() = default;
  MemoryPoolImpl(const MemoryPoolImpl&) = delete;
  MemoryPoolImpl& operator=(const MemoryPoolImpl&) = delete;
  virtual ~MemoryPoolImpl() = default;

  /// Takes an inactive item (makes one when none is left), then OnSpawned, then Reinitialize
  /// with `args`. The pool keeps the item; hand it back with Despawn.
  T& Spawn(Args... args) {
    T& item = Take();
    OnSpawned(item);
    Reinitialize(std::forward<Args>(args)..., item);
    return item;
  }

  /// Returns a spawned item to the pool (OnDespawned). Despawning an item that is not out of
  /// this pool is an error.
  void Despawn(T& item) {
    auto at = std::find_if(active_.begin(), active_.end(), [&](const Slot& slot) { return slot.item.get() == &item; });
    if (at == active_.end())
      throw Error("Despawn of a " + TypeName<T>() + " that is not out of this pool (despawned twice?)");
    Slot kept = std::move(*at);
    active_.erase(at);
    OnDespawned(item);
    inactive_.push_back(std::move(kept));
  }

  /// Makes inactive items until at least `count` are waiting.
  void ExpandTo(std::size_t count) {
    DropDestroyed();
    while (inactive_.size() < count) inactive_.push_back(MakeItem());
  }

  /// Items destroyed by their scene while pooled are forgotten and not counted.
  std::size_t NumActive() const { return Alive(active_); }
  std::size_t NumInactive() const { return Alive(inactive_); }
  std::size_t NumTotal() const { return NumActive() + NumInactive(); }

 protected:
  /// Hooks for subclasses. OnCreated runs once per item when it is made; OnSpawned and
  /// OnDespawned on every take and return; Reinitialize receives Spawn's arguments.
  virtual void OnCreated(T& item) {}
  virtual void OnSpawned(T& item) {}
  virtual void OnDespawned(T& item) {}
  virtual void Reinitialize(Args... args, T& item) {}

 private:
  template <typename>
  friend class Engine::Di::PoolBindingBuilder;

  // A scene object can be destroyed by its scene while the pool still lists it; its life token
  // (taken while it was alive) tells.
  struct Slot {
    std::shared_ptr<T> item;
    std::shared_ptr<LifeToken> token;
    bool Alive() const { return !token || token->alive; }
  };

  Slot MakeItem() {
    if (!make_) throw Error("Memory pool of " + TypeName<T>() + " was not made by a container: bind it with BindMemoryPool");
    Slot slot{make_(), nullptr};
    if (!slot.item) throw Error("Memory pool of " + TypeName<T>() + ": its creation function returned nothing");
    if constexpr (std::is_base_of_v<Object, T>) slot.token = slot.item->lifeToken();
    OnCreated(*slot.item);
    return slot;
  }

  T& Take() {
    DropDestroyed();
    if (inactive_.empty()) inactive_.push_back(MakeItem());
    active_.push_back(std::move(inactive_.back()));  // last returned, first reused
    inactive_.pop_back();
    return *active_.back().item;
  }

  void DropDestroyed() {
    std::erase_if(inactive_, [](const Slot& slot) { return !slot.Alive(); });
    std::erase_if(active_, [](const Slot& slot) { return !slot.Alive(); });
  }

  static std::size_t Alive(const std::vector<Slot>& slots) {
    return static_cast<std::size_t>(std::count_if(slots.begin(), slots.end(), [](const Slot& s) { return s.Alive(); }));
  }

  std::function<std::shared_ptr<T>()> make_;
  std::vector<Slot> inactive_;
  std::vector<Slot> active_;
};
}  // namespace detail

/// A memory pool of T made by the container: `MemoryPool<Args..., T>` has `Spawn(Args...)` and
/// `Despawn(T&)`. Derive from it to override OnCreated / OnSpawned / OnDespawned / Reinitialize,
/// and bind it with `container.BindMemoryPool<TPool>().WithInitialSize(n)`. The pool owns plain
/// items; items that are scene components belong to their game objects.
template <typename... Ts>
class MemoryPool : public detail::MemoryPoolImpl<typename detail::SplitLast<Ts...>::Last,
                                                 typename detail::SplitLast<Ts...>::Init> {};

}  // namespace Engine::Di

#include "engine/di/PoolBindingBuilder.h"
