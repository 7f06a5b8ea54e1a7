#pragma once
#include <memory>
#include <string>

#include "engine/data/DataNode.h"
#include "engine/data/ReadContext.h"
#include "engine/data/TemplateDef.h"

namespace Engine {

/// Reads template files and the object entries of templates and scenes into definitions.
///
/// An object entry is either a plain object
///   {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"}
/// (all optional) or a placed copy of another template
///   {"template": "Coin", "name", "tag", "layer", "active", "position", "rotation", "scale"},
/// whose values default to that template's root. A component entry is
///   {"type": "StickView", "enabled": true, "fields": {...}}.
class TemplateReader {
 public:
  /// Reads a whole template file (its document is the root object) and checks its references.
  static std::shared_ptr<const TemplateDef> Read(const DataNode& root, ReadContext& context, const std::string& path);
  /// Reads one object entry; its object references go to `context`'s collector.
  static ObjectDef ReadObject(const DataNode& node, ReadContext& context, const std::string& defaultName);
};

}  // namespace Engine
