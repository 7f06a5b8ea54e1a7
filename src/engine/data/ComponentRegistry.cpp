/*
 * Instantiates the component registry once for the whole program, matching the header's extern
 * declaration, and looks up component names through the store.
 */
#include "engine/data/ComponentRegistry.h"

#include "engine/data/ResourceStore.h"

namespace Engine {

template class Registry<Component>;

namespace detail {
std::string ComponentDisplayName(ReadContext& context, std::type_index type) {
  return context.store().components().DisplayName(type);
}
}  // namespace detail

}  // namespace Engine
