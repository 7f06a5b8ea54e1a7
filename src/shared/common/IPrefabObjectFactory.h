#pragma once
#include <string>

#include "engine/core/Error.h"
#include "engine/scene/GameObject.h"

namespace Engine {
struct TemplateDef;
}

namespace Common {

/// Makes injected copies of templates.
class IPrefabObjectFactory {
 public:
  virtual ~IPrefabObjectFactory() = default;

  /// A copy of `prefab` with its components injected; the caller then takes the component it
  /// wants (Create<T>).
  virtual Engine::GameObject& CreateObject(const Engine::TemplateDef& prefab) = 0;

  /// A copy of `prefab`, its components injected; returns the copy's first T (inactive parts
  /// included), moved to the scene's root keeping its world placement. An Engine::Error when
  /// the copy has no T (the copy is then destroyed).
  template <typename T>
  T& Create(const Engine::TemplateDef& prefab) {
    Engine::GameObject& copy = CreateObject(prefab);
    T* component = copy.GetComponentInChildren<T>(true);
    if (!component) {
      MissingComponent(copy);
      throw Engine::Error("The template \"" + copy.name() + "\" has no component of the type asked for");
    }
    component->transform().SetParent(nullptr, true);
    return *component;
  }

 protected:
  /// Gets rid of a copy that lacks the asked-for component.
  virtual void MissingComponent(Engine::GameObject& copy) = 0;
};

}  // namespace Common
