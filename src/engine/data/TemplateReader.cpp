/*
 * Parses object entries into ObjectDef trees, recursing through children, and whole template files
 * into a TemplateDef. ReadObject takes an entry as a placed copy when it has "template" and as a
 * plain object otherwise. Both forms go through ReadPlacement, which overwrites only what the
 * entry states, so the defaults must be set before it is called. Object references go to the
 * collector of the context passed down, and Read resolves its own after the tree is complete.
 */
#include "engine/data/TemplateReader.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/ObjectReferences.h"
#include "engine/data/ResourceStore.h"
#include "engine/data/ValueTraits.h"

namespace Engine {
namespace {

template <typename T>
T ReadValue(const DataNode& node, ReadContext& context) {
  return ValueTraits<T>::Read(node, context);
}

// The keys an object entry shares with a placed template.
void ReadPlacement(const DataNode& node, ReadContext& context, ObjectDef& def) {
  if (auto n = node.Find("name")) def.name = ReadValue<std::string>(*n, context);
  if (auto n = node.Find("tag")) def.tag = ReadValue<std::string>(*n, context);
  if (auto n = node.Find("layer")) {
    // The type test comes first, so 3.0 and "3" fail before any conversion. The range is checked
    // in 64 bits, before narrowing to int: 4294967296 is refused instead of becoming layer 0.
    if (!n->json().is_number_integer() || n->json().get<std::int64_t>() < 0 || n->json().get<std::int64_t>() > 31)
      n->Fail("a physics layer, a whole number from 0 to 31");
    def.layer = n->json().get<int>();
  }
  if (auto n = node.Find("active")) def.active = ReadValue<bool>(*n, context);
  if (auto n = node.Find("position")) def.position = ReadValue<Vector3>(*n, context);
  if (auto n = node.Find("rotation")) def.rotation = ReadValue<Quaternion>(*n, context);
  if (auto n = node.Find("scale")) def.scale = ReadValue<Vector3>(*n, context);
}

ComponentDef ReadComponent(const DataNode& node, ReadContext& context) {
  node.Object("a component: {\"type\": \"...\", \"fields\": {...}}");
  node.CheckKeys({"type", "enabled", "fields"}, "a component");
  DataNode typeNode = node.Member("type");
  const std::string& name = typeNode.String("the name of a component type (a string)");
  const ComponentRegistry& registry = context.store().components();
  ComponentDef def;
  def.type = registry.Find(name);
  if (!def.type) {
    // Reached only when the registry has no such type; the message points to the object keys that
    // do this job.
    if (name == "Transform")
      typeNode.Fail(
          "a component type other than Transform (write \"position\", \"rotation\" and \"scale\" on the object)");
    typeNode.Fail(registry.Unregistered(name));
  }
  if (auto n = node.Find("enabled")) def.enabled = ReadValue<bool>(*n, context);
  static const Json kNoFields;
  // A missing "fields" is read as null, so ReadFields still makes the values object that
  // def.fields must hold.
  std::optional<DataNode> fields = node.Find("fields");
  def.fields =
      def.type->ReadFields(fields ? *fields : DataNode(kNoFields, node.file(), node.path() + "/fields"), context);
  return def;
}

ObjectDef ReadPlacedTemplate(const DataNode& node, ReadContext& context) {
  // "components" and "children" are left out of the keys because a placed copy takes both from the
  // nested definition.
  node.CheckKeys({"template", "name", "tag", "layer", "active", "position", "rotation", "scale"}, "a placed template");
  ObjectDef def;
  def.nested = detail::LoadReferencedAsset<const TemplateDef>(context, node.Member("template"));
  const ObjectDef& root = def.nested->root;
  def.name = root.name;
  def.tag = root.tag;
  def.layer = root.layer;
  def.active = root.active;
  def.position = root.position;
  def.rotation = root.rotation;
  def.scale = root.scale;
  // Must follow the copying above so that the entry's own keys win: a Coin template on layer 3,
  // placed with only the name "Bonus", becomes Bonus and stays on layer 3.
  ReadPlacement(node, context, def);
  return def;
}

}  // namespace

ObjectDef TemplateReader::ReadObject(const DataNode& node, ReadContext& context, const std::string& defaultName) {
  node.Object("an object: {\"name\": ..., \"components\": [...], \"children\": [...]} or {\"template\": \"...\"}");
  // Decided before the key check, as the two forms allow different keys; an entry with both
  // "template" and "components" is checked as a placed template.
  if (node.Find("template")) return ReadPlacedTemplate(node, context);
  node.CheckKeys({"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"},
                 "an object");
  ObjectDef def;
  def.name = defaultName;
  ReadPlacement(node, context, def);
  if (auto list = node.Find("components")) {
    const auto& array = list->Array("an array of components");
    for (std::size_t i = 0; i < array.size(); ++i) def.components.push_back(ReadComponent(list->At(i), context));
  }
  if (auto list = node.Find("children")) {
    const auto& array = list->Array("an array of child objects");
    for (std::size_t i = 0; i < array.size(); ++i)
      def.children.push_back(ReadObject(list->At(i), context, "GameObject"));
  }
  return def;
}

std::shared_ptr<const TemplateDef> TemplateReader::Read(const DataNode& root, ReadContext& context,
                                                        const std::string& path) {
  ObjectReferences references;
  ReadContext own(context.store(), &references);
  auto def = std::make_shared<TemplateDef>();
  def->file = root.file();
  def->path = path;
  // The text after the last slash becomes the root's default name: "ui/Shop" gives "Shop". Without
  // a slash, rfind returns npos, and npos + 1 wraps to 0, so the whole path is used.
  def->root = ReadObject(root, own, path.substr(path.rfind('/') + 1));
  references.ResolveInTemplate(def->root);
  return def;
}

std::shared_ptr<const TemplateDef> AssetKind<const TemplateDef>::Read(const DataNode& root, ReadContext& context,
                                                                      const std::string& path) {
  return TemplateReader::Read(root, context, path);
}

}  // namespace Engine
