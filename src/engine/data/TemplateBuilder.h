#pragma once
#include <cstddef>
#include <deque>
#include <vector>

#include "engine/data/LinkContext.h"
#include "engine/data/TemplateDef.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace Engine {

class Component;
class GameObject;
class Scene;
class Transform;
namespace Di {
class Container;
}

/// Turns definitions into live objects so that no component wakes before its copy is complete:
/// Build* makes the objects and components under roots that stay inactive; ApplyFields gives
/// every component its designer fields (resolving object references in each copy); Inject runs
/// the components' injection methods; Wake switches the roots on, which is when Awake and
/// OnEnable run. Finish does the last three in order. When Wake is never reached, whatever was
/// built is destroyed again with the builder.
class TemplateBuilder {
 public:
  explicit TemplateBuilder(Scene& scene);
  ~TemplateBuilder();
  TemplateBuilder(const TemplateBuilder&) = delete;
  TemplateBuilder& operator=(const TemplateBuilder&) = delete;

  /// A copy of `def` at the root of the scene, or under `parent` with its local placement.
  GameObject& BuildTemplate(const TemplateDef& def, Transform* parent = nullptr);
  /// The root objects of a scene file; their references resolve among them.
  std::vector<GameObject*> BuildSceneRoots(const std::vector<ObjectDef>& roots);

  void ApplyFields();
  /// Injects every component under the roots built (Container::InjectGameObject).
  void Inject(Di::Container& container);
  void Wake();
  /// Destroys what was built unless it woke already (a failed load).
  void Discard();
  /// ApplyFields, Inject (when a container is given), Wake; on an error the copy is destroyed.
  void Finish(Di::Container* container);

 private:
  struct Pending {
    Component* component;
    const ComponentDef* def;
    std::size_t scope;
  };
  struct Root {
    Handle<GameObject> object;
    bool active;
  };

  GameObject& MakeRoot(const ObjectDef& def, Transform* parent);
  void BuildContent(GameObject& object, const ObjectDef& def, std::size_t scope);
  GameObject& BuildChild(const ObjectDef& def, GameObject& parent, std::size_t scope);
  std::size_t NewTemplateScope(GameObject& root);
  void DestroyBuilt();

  Scene& scene_;
  std::deque<LinkContext> scopes_;
  std::vector<Pending> pending_;
  std::vector<Root> roots_;
  bool woken_ = false;
};

}  // namespace Engine
