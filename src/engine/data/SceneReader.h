#pragma once
#include <memory>
#include <string>

#include "engine/data/DataNode.h"
#include "engine/data/ReadContext.h"
#include "engine/data/SceneDef.h"

namespace Engine {

/// Reads scene files and the project file:
///   {"parent": "Game", "installers": [{"type": "...", "fields": {...}}, ...], "objects": [...]}
/// "parent" (scenes only) names the loaded scene whose context this scene's context sees;
/// "objects" are the root objects, written as in templates; object references in installer
/// fields and in the objects start at a root object's name.
class SceneReader {
 public:
  enum class Role { Scene, Project };
  static std::shared_ptr<const SceneDef> Read(const DataNode& root, ReadContext& context, const std::string& name,
                                              Role role);
};

}  // namespace Engine
