#pragma once
#include <cstddef>
#include <deque>
#include <vector>

#include "engine/data/LinkContext.h"
#include "engine/data/TemplateDef.h"

namespace Engine {

class Component;
class GameObject;
class Scene;
class Transform;
namespace Di {
class Container;
}

/// Turns definitions into live objects so that no component wakes before its copy is complete:
/// Build* makes the objects and components under roots that stay inactive; Finish applies the
/// designer fields (resolving object references in each copy), injects every component, and
/// then switches the roots on, which is when Awake and OnEnable run. When Finish is never
/// reached or fails, whatever was built is destroyed again.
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
  /// Applies fields, injects every component built (when a container is given), switches roots on.
  void Finish(Di::Container* container);

 private:
  struct Pending {
    Component* component;
    const ComponentDef* def;
    std::size_t scope;
  };
  struct Root {
    GameObject* object;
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
  bool finished_ = false;
};

}  // namespace Engine
