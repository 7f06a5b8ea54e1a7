/*
 * Collects the object paths met while a file is read and turns them into child indices once the
 * whole tree of definitions is known. Add queues a path, then one of the Resolve functions walks
 * each queued path by name and fills in its indices. LinkContext later follows those indices
 * through the live objects.
 */
#include "engine/data/ObjectReferences.h"

#include "engine/data/DataError.h"
#include "engine/data/DataNode.h"

namespace Engine {
namespace {

// Keeps empty parts: "Body//Stick" gives "Body", "" and "Stick", and an empty text gives one empty
// part, so the caller can refuse them.
std::vector<std::string> SplitPath(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t slash = text.find('/', start);
    parts.push_back(text.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) return parts;
    start = slash + 1;
  }
}

}  // namespace

// The returned target is shared with the pending entry, so its holder sees the indices that
// Resolve fills in later; until then they are empty.
std::shared_ptr<const ObjectPath> ObjectReferences::Add(const DataNode& at, Check check) {
  auto target = std::make_shared<ObjectPath>();
  target->text = at.String("the path of an object (a string such as \"Body/Stick\") or null");
  pending_.push_back({target, at.file(), at.place(), std::move(check)});
  return target;
}

void ObjectReferences::ResolveInTemplate(const ObjectDef& root) { Resolve({&root}, false); }

void ObjectReferences::ResolveInScene(const std::vector<ObjectDef>& roots) {
  std::vector<const ObjectDef*> tops;
  for (const ObjectDef& r : roots) tops.push_back(&r);
  Resolve(tops, true);
}

void ObjectReferences::Resolve(const std::vector<const ObjectDef*>& tops, bool scene) {
  for (Pending& p : pending_) {
    const std::string& text = p.target->text;
    auto fail = [&](const std::string& expected) { throw DataError(p.file, p.place, expected); };
    const std::string where = scene ? "this scene" : "this template";
    p.target->indices.clear();
    // Null means the walk still stands above the scene's roots, so the first name is looked up
    // among `tops`.
    const ObjectDef* at = scene ? nullptr : tops.front();
    // An empty path names the template's root. A scene has no single root, so there it enters the
    // loop and fails on its empty name.
    if (!text.empty() || scene) {
      std::string walked;
      for (const std::string& name : SplitPath(text)) {
        if (name.empty())
          fail("the path of an object in " + where + ", names separated by single \"/\" (got " + DataNode::Quote(text) +
               ")");
        const std::vector<ObjectDef>* children = at ? &at->Children() : nullptr;
        std::size_t count = children ? children->size() : tops.size();
        std::size_t found = count, matches = 0;
        for (std::size_t i = 0; i < count; ++i) {
          const ObjectDef& candidate = children ? (*children)[i] : *tops[i];
          // Counts every match but records only the first, so duplicate names can be reported with
          // their number.
          if (candidate.name == name && matches++ == 0) found = i;
        }
        std::string under = walked.empty() ? (scene ? "among the scene's root objects" : "under the root")
                                           : "under " + DataNode::Quote(walked);
        if (matches == 0)
          fail("the path of an object in " + where + " (" + DataNode::Quote(text) + ": no " + DataNode::Quote(name) +
               " " + under + ")");
        if (matches > 1)
          fail("a path that names one object (" + DataNode::Quote(text) + ": " + std::to_string(matches) +
               " objects named " + DataNode::Quote(name) + " " + under + ")");
        at = children ? &(*children)[found] : tops[found];
        p.target->indices.push_back(found);
        walked += (walked.empty() ? "" : "/") + name;
      }
    }
    // `at` is set by now: a template starts at its root, and a scene path has walked at least one
    // name.
    if (std::string expected = p.check(*at, text); !expected.empty()) fail(expected);
  }
}

}  // namespace Engine
