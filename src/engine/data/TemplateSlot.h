#pragma once
#include "engine/core/Error.h"
#include "engine/data/Fields.h"
#include "engine/data/LazyAssetRef.h"
#include "engine/data/TemplateDef.h"
#include "engine/di/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace Engine {

namespace Di {
class Container;
}

/// A place in a scene for a copy of a template that is built only when first asked for: a
/// window that most runs never open costs nothing until it opens. The copy goes under the slot's
/// object, so its place among its siblings (and so its drawing order) is the slot's; a slot
/// stretched over its parent lays the copy out as if it sat in the parent itself. The template
/// file is read on the first build too. Frame thread only.
class TemplateSlot final : public Component {
 public:
  /// The copy, built on the first call (injected by `container`, when given, before it wakes)
  /// and the same one after, until it is destroyed.
  GameObject& Build(Di::Container* container = nullptr);
  /// The copy, or null while none was built.
  GameObject* built() const { return built_.Get(); }

  /// The first C of the copy (inactive objects included), built as Build does; an error when
  /// the template holds none.
  template <typename C>
  C& BuildFor(Di::Container* container = nullptr) {
    if (C* found = Build(container).GetComponentInChildren<C>(true)) return *found;
    throw Error("The template \"" + source.path() + "\" of slot \"" + gameObject().name() + "\" holds no " +
                Di::TypeName<C>());
  }

  /// Designer field "template": the template's path.
  static void Describe(Fields<TemplateSlot>& f) { f.Field("template", &TemplateSlot::source); }

  LazyAssetRef<const TemplateDef> source;

 private:
  Handle<GameObject> built_;
};

}  // namespace Engine
