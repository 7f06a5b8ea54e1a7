#pragma once
#include "engine/di/MemoryPool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace Engine::Di {

/// A memory pool of scene components: items wait inactive under the parent the first item was
/// made under (the pool's holder), spawn active, and go back inactive under the holder on
/// despawn. Subclasses that override a hook call the base version to keep this behaviour.
template <typename... Ts>
class ComponentMemoryPool : public MemoryPool<Ts...> {
 public:
  using Item = typename MemoryPool<Ts...>::Item;
  static_assert(std::is_base_of_v<Component, Item>, "ComponentMemoryPool keeps scene components");

 protected:
  void OnCreated(Item& item) override {
    if (!holderKnown_) {
      holder_ = item.transform().parent();
      holderKnown_ = true;
    }
    item.gameObject().SetActive(false);
  }
  void OnSpawned(Item& item) override { item.gameObject().SetActive(true); }
  void OnDespawned(Item& item) override {
    item.gameObject().SetActive(false);
    if (item.transform().parent() != holder_.Get()) item.transform().SetParent(holder_.Get(), false);
  }

 private:
  Handle<Transform> holder_;
  bool holderKnown_ = false;
};

}  // namespace Engine::Di
