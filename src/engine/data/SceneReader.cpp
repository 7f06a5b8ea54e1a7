/*
 * Turns a parsed scene or project document into a SceneDef without making any live object. Read
 * checks the keys its role allows, then reads installers and root objects through one local
 * context, whose collector gathers the object references met on the way. They are resolved only
 * once every root is in place, so an installer may refer to an object written further down the
 * file.
 */
#include "engine/data/SceneReader.h"

#include "engine/data/InstallerRegistry.h"
#include "engine/data/ObjectReferences.h"
#include "engine/data/ResourceStore.h"
#include "engine/data/TemplateReader.h"

namespace Engine {
namespace {

InstallerDef ReadInstaller(const DataNode& node, ReadContext& context) {
  node.Object("an installer: {\"type\": \"...\", \"fields\": {...}}");
  node.CheckKeys({"type", "fields"}, "an installer");
  DataNode typeNode = node.Member("type");
  const std::string& name = typeNode.String("the name of an installer type (a string)");
  // The store may have no installer registry; every type name then fails, with the message of a
  // default-made one.
  const InstallerRegistry* registry = context.store().installers();
  InstallerDef def;
  def.type = registry ? registry->Find(name) : nullptr;
  if (!def.type) typeNode.Fail(registry ? registry->Unregistered(name) : InstallerRegistry().Unregistered(name));
  // Without "fields", a null value at the path it would have had is read instead, so ReadFields
  // runs either way.
  static const Json kNoFields;
  std::optional<DataNode> fields = node.Find("fields");
  def.fields =
      def.type->ReadFields(fields ? *fields : DataNode(kNoFields, node.file(), node.path() + "/fields"), context);
  return def;
}

}  // namespace

std::shared_ptr<const SceneDef> SceneReader::Read(const DataNode& root, ReadContext& context, const std::string& name,
                                                  Role role) {
  root.Object(role == Role::Scene ? "a scene: {\"installers\": [...], \"objects\": [...]}"
                                  : "the project context: {\"installers\": [...], \"objects\": [...]}");
  if (role == Role::Scene)
    root.CheckKeys({"parent", "installers", "objects"}, "a scene");
  else
    root.CheckKeys({"installers", "objects"}, "the project context");
  ObjectReferences references;
  // The caller's context supplies only the store; references go to this document's own collector
  // and never mix with the caller's.
  ReadContext own(context.store(), &references);
  auto def = std::make_shared<SceneDef>();
  def->file = root.file();
  def->name = name;
  if (auto parent = root.Find("parent")) {
    def->parent = parent->String("the name of a scene (a string)");
    // A scene cannot be its own parent, and an empty name is refused rather than taken as "no
    // parent".
    if (def->parent.empty() || def->parent == name) parent->Fail("the name of another scene");
  }
  if (auto list = root.Find("installers")) {
    const auto& array = list->Array("an array of installers");
    for (std::size_t i = 0; i < array.size(); ++i) def->installers.push_back(ReadInstaller(list->At(i), own));
  }
  if (auto list = root.Find("objects")) {
    const auto& array = list->Array("an array of root objects");
    for (std::size_t i = 0; i < array.size(); ++i)
      def->roots.push_back(TemplateReader::ReadObject(list->At(i), own, "GameObject"));
  }
  references.ResolveInScene(def->roots);
  return def;
}

std::shared_ptr<const SceneDef> AssetKind<const SceneDef>::Read(const DataNode& root, ReadContext& context,
                                                                const std::string& path) {
  return SceneReader::Read(root, context, path, SceneReader::Role::Scene);
}

}  // namespace Engine
