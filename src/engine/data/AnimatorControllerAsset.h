#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorControllerDef.h"
#include "engine/data/AssetKind.h"

namespace Engine {

/// Animator controllers in animations/, read by the animation module's reader; fields of type
/// AssetRef<const AnimatorControllerDef> name them by path.
template <>
struct AssetKind<const AnimatorControllerDef> {
  static std::string What() { return "animator controller"; }
  static std::vector<std::string> Folders() { return {"animations"}; }
  static std::shared_ptr<const AnimatorControllerDef> Read(const DataNode& root, ReadContext&, const std::string&) {
    // The animation module reads a document of its own JSON type: a copy of the file's.
    const nlohmann::json document(root.json());
    return std::make_shared<const AnimatorControllerDef>(AnimatorControllerDef::FromJson(document, root.file()));
  }
};

}  // namespace Engine
