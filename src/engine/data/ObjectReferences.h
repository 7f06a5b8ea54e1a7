#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/ComponentType.h"
#include "engine/data/DataNode.h"
#include "engine/data/LinkContext.h"
#include "engine/data/TemplateDef.h"

namespace Engine {

/// Collects the object references of one template or scene file while it is read, and checks
/// them once the whole tree is known (a reference may point forward). A reference is a path of
/// object names separated by "/": inside a template it starts below the template's root ("" is
/// the root itself, "Body/Stick" a grandchild); inside a scene its first name is a root object.
class ObjectReferences {
 public:
  /// Says whether the object found fits the field: empty when it does, else what was expected.
  using Check = std::function<std::string(const ObjectDef& target, const std::string& path)>;

  /// Notes the reference written at `at` (a string); the returned path is filled by Resolve*.
  std::shared_ptr<const ObjectPath> Add(const DataNode& at, Check check);

  /// Finds every noted reference below `root`; a DataError at the field for the first that fails.
  void ResolveInTemplate(const ObjectDef& root);
  /// The same for a scene, whose references start at one of `roots`.
  void ResolveInScene(const std::vector<ObjectDef>& roots);

  /// The check for a field holding a component of type T (found by the component registry's types).
  template <typename T>
  static Check ComponentCheck(std::string displayName) {
    return [displayName](const ObjectDef& target, const std::string& path) -> std::string {
      for (const ComponentDef& c : target.Components())
        if (c.type->IsA<T>()) return {};
      return "the path of an object with a " + displayName + " component (" + DataNode::Quote(path) + " has none)";
    };
  }

 private:
  struct Pending {
    std::shared_ptr<ObjectPath> target;
    std::string file;
    std::string place;
    Check check;
  };
  void Resolve(const std::vector<const ObjectDef*>& tops, bool scene);

  std::vector<Pending> pending_;
};

}  // namespace Engine
