#pragma once
#include "shared/common/IPrefabObjectFactory.h"
#include "engine/di/Deps.h"

namespace Engine::Di {
class Container;
}

namespace Common {

/// Makes copies of templates through the dependency container, which injects their components.
/// Bound as a single under itself and IPrefabObjectFactory.
class PrefabObjectFactory final : public IPrefabObjectFactory {
 public:
  using Inject = Engine::Di::Deps<Engine::Di::Container&>;
  using Interfaces = Engine::Di::Types<IPrefabObjectFactory>;
  explicit PrefabObjectFactory(Engine::Di::Container& container) : container(container) {}

  Engine::GameObject& CreateObject(const Engine::TemplateDef& prefab) override;

 protected:
  void MissingComponent(Engine::GameObject& copy) override;

 private:
  Engine::Di::Container& container;
};

}  // namespace Common
