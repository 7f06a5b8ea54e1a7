/*
 * Builds a slot's template under its transform on demand, remembering the copy only once
 * Instantiate returns, so a failed build can be retried.
 */
#include "engine/data/TemplateSlot.h"

#include "engine/data/Instantiate.h"

namespace Engine {

GameObject& TemplateSlot::Build(Di::Container* container) {
  if (GameObject* copy = built_.Get()) return *copy;
  if (!source) throw Error("The slot \"" + gameObject().name() + "\" names no template to build");
  GameObject& copy = Instantiate(*source.Load(), &transform(), container);
  built_ = &copy;
  return copy;
}

}  // namespace Engine
