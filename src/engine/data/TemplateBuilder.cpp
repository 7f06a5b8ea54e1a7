/*
 * Builds live objects from definitions in two phases. The Build methods create objects and
 * components under inactive roots and queue each component with its definition and a scope index;
 * ApplyFields then walks that queue, so a field can refer to an object built after its own. Each
 * placed template gets its own scope, which keeps its references inside that copy. Until woken_ is
 * set, the destructor destroys all that roots_ still lists.
 */
#include "engine/data/TemplateBuilder.h"

#include "engine/data/ComponentType.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {

void Place(GameObject& object, const ObjectDef& def) {
  object.SetTag(def.tag);
  object.SetLayer(def.layer);
  Transform& t = object.transform();
  t.SetLocalPosition(def.position);
  t.SetLocalRotation(def.rotation);
  t.SetLocalScale(def.scale);
}

}  // namespace

TemplateBuilder::TemplateBuilder(Scene& scene) : scene_(scene) {}

TemplateBuilder::~TemplateBuilder() {
  if (!woken_) DestroyBuilt();
}

void TemplateBuilder::DestroyBuilt() {
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) scene_.manager().DestroyImmediate(it->object.Get());
  // Emptying both lists makes a second call harmless, as when Finish fails and the destructor then
  // runs; pending_ holds raw component pointers that would dangle.
  roots_.clear();
  pending_.clear();
}

std::size_t TemplateBuilder::NewTemplateScope(GameObject& root) {
  scopes_.push_back(LinkContext::ForTemplate(root));
  return scopes_.size() - 1;
}

GameObject& TemplateBuilder::MakeRoot(const ObjectDef& def, Transform* parent) {
  GameObject& object = scene_.CreateGameObject(def.name);
  object.SetActive(false);  // nothing below wakes until Finish
  // The wanted state is put aside here for Wake, since the object itself has to be inactive until
  // then.
  roots_.push_back({&object, def.active});
  if (parent) object.transform().SetParent(parent, false);
  Place(object, def);
  return object;
}

GameObject& TemplateBuilder::BuildChild(const ObjectDef& def, GameObject& parent, std::size_t scope) {
  GameObject& object = scene_.CreateGameObject(def.name);
  object.transform().SetParent(&parent.transform(), false);  // inactive from here on, with its parent
  object.SetActive(def.active);
  Place(object, def);
  // A placed template opens a scope at this object, while a plain child shares its parent's: under
  // scene root A, a placed Coin and its plain children use Coin's scope, and A keeps the scene's.
  BuildContent(object, def, def.nested ? NewTemplateScope(object) : scope);
  return object;
}

void TemplateBuilder::BuildContent(GameObject& object, const ObjectDef& def, std::size_t scope) {
  for (const ComponentDef& c : def.Components()) {
    Component& component = object.AddComponent(c.type->Create());
    component.SetEnabled(c.enabled);
    // The queue points into the definition, so the definition must stay alive until ApplyFields
    // has run.
    pending_.push_back({&component, &c, scope});
  }
  for (const ObjectDef& child : def.Children()) BuildChild(child, object, scope);
}

GameObject& TemplateBuilder::BuildTemplate(const TemplateDef& def, Transform* parent) {
  GameObject& root = MakeRoot(def.root, parent);
  BuildContent(root, def.root, NewTemplateScope(root));
  return root;
}

std::vector<GameObject*> TemplateBuilder::BuildSceneRoots(const std::vector<ObjectDef>& roots) {
  std::vector<GameObject*> made;
  // Every root must exist before the scene scope is made from them, and the scope before any
  // content is queued against it.
  for (const ObjectDef& def : roots) made.push_back(&MakeRoot(def, nullptr));
  scopes_.push_back(LinkContext::ForScene(made));
  std::size_t sceneScope = scopes_.size() - 1;
  for (std::size_t i = 0; i < roots.size(); ++i)
    BuildContent(*made[i], roots[i], roots[i].nested ? NewTemplateScope(*made[i]) : sceneScope);
  return made;
}

void TemplateBuilder::ApplyFields() {
  for (const Pending& p : pending_) p.def->fields->ApplyTo(*p.component, scopes_[p.scope]);
}

void TemplateBuilder::Inject(Di::Container& container) {
  for (const Root& r : roots_)
    if (GameObject* object = r.object.Get()) container.InjectGameObject(*object);
}

// The state is settled before any object switches on, because Awake may run arbitrary code: the
// destructor no longer destroys these objects, and a root that is gone by its turn is skipped.
void TemplateBuilder::Wake() {
  woken_ = true;
  std::vector<Root> roots = std::move(roots_);
  pending_.clear();
  for (const Root& r : roots)
    if (GameObject* object = r.object.Get()) object->SetActive(r.active);
}

void TemplateBuilder::Discard() {
  if (!woken_) DestroyBuilt();
  woken_ = true;
}

void TemplateBuilder::Finish(Di::Container* container) {
  try {
    ApplyFields();
    if (container) Inject(*container);
  } catch (...) {
    DestroyBuilt();
    throw;
  }
  // Outside the try, so an exception leaving Wake would not destroy the copy.
  Wake();
}

}  // namespace Engine
