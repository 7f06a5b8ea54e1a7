#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/data/AssetKind.h"
#include "engine/data/InstallerType.h"
#include "engine/data/TemplateDef.h"

namespace Engine {

/// One installer of a context, as a scene or project file lists it.
struct InstallerDef {
  std::shared_ptr<const InstallerType> type;
  std::shared_ptr<const InstallerValues> fields;  // never null
};

/// A scene file (or the project file), read and checked once: the installers of its context,
/// in order, and its root objects.
struct SceneDef {
  std::string file;  // e.g. "scenes/Game.json"
  std::string name;  // e.g. "Game"
  /// The loaded scene whose context this scene's context sees (empty: the project context).
  std::string parent;
  std::vector<InstallerDef> installers;
  std::vector<ObjectDef> roots;
};

/// Templates: one object tree per file in templates/, levels/ or ui/ (windows and widgets).
template <>
struct AssetKind<const TemplateDef> {
  static std::string What() { return "template"; }
  static std::vector<std::string> Folders() { return {"templates", "levels", "ui"}; }
  static std::shared_ptr<const TemplateDef> Read(const DataNode& root, ReadContext& context, const std::string& path);
};

/// Scene files in scenes/.
template <>
struct AssetKind<const SceneDef> {
  static std::string What() { return "scene"; }
  static std::vector<std::string> Folders() { return {"scenes"}; }
  static std::shared_ptr<const SceneDef> Read(const DataNode& root, ReadContext& context, const std::string& path);
};

}  // namespace Engine
