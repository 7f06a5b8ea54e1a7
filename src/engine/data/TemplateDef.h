#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/data/ComponentType.h"

namespace Engine {

struct TemplateDef;

/// One component of a template object, as read from its file.
struct ComponentDef {
  std::shared_ptr<const ComponentType> type;
  bool enabled = true;
  std::shared_ptr<const ComponentValues> fields;  // never null
};

/// One object of a template: its own settings, components and children, or a placed copy of
/// another template (`nested`), whose root's components and children it then takes.
struct ObjectDef {
  std::string name = "GameObject";
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  Vector3 position = Vector3::zero;            // local
  Quaternion rotation = Quaternion::identity;  // local
  Vector3 scale = Vector3::one;                // local
  std::vector<ComponentDef> components;
  std::vector<ObjectDef> children;
  std::shared_ptr<const TemplateDef> nested;

  const std::vector<ComponentDef>& Components() const;
  const std::vector<ObjectDef>& Children() const;
};

/// A template (prefab): a tree of objects read and checked once from its file; every copy is
/// built from it. Shared and never changed after reading.
struct TemplateDef {
  std::string file;  // e.g. "templates/Player.json"
  std::string path;  // resource path, e.g. "Player"
  ObjectDef root;
};

inline const std::vector<ComponentDef>& ObjectDef::Components() const {
  return nested ? nested->root.components : components;
}
inline const std::vector<ObjectDef>& ObjectDef::Children() const { return nested ? nested->root.children : children; }

}  // namespace Engine
