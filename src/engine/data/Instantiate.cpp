/*
 * Builds live copies of a template. Both overloads go through Build and differ only in the
 * callback that places the root.
 */
#include "engine/data/Instantiate.h"

#include "engine/data/TemplateBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

template <typename PlaceFn>
GameObject& Build(const TemplateDef& def, Transform* parent, Di::Container* container, PlaceFn place) {
  // A parent that belongs to no scene is treated like no parent here: the active or default scene
  // is used.
  Scene& scene = parent && parent->gameObject().scene() ? *parent->gameObject().scene()
                                                        : Runtime::Current().scenes().ActiveOrDefault();
  TemplateBuilder builder(scene);
  GameObject& root = builder.BuildTemplate(def, parent);
  // Placing needs the built root and comes before Finish, so the copy already stands at its
  // position when it is finished.
  place(root);
  builder.Finish(container);
  return root;
}

}  // namespace

GameObject& Instantiate(const TemplateDef& def, Transform* parent, Di::Container* container) {
  return Build(def, parent, container, [](GameObject&) {});
}

GameObject& Instantiate(const TemplateDef& def, Vector3 position, Quaternion rotation, Transform* parent,
                        Di::Container* container) {
  return Build(def, parent, container,
               [&](GameObject& root) { root.transform().SetPositionAndRotation(position, rotation); });
}

}  // namespace Engine
