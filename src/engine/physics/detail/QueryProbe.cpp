/*
 * Hands out probe shapes, reusing a kind's cached shape while its dimensions stay equal.
 */
#include "engine/physics/detail/QueryProbe.h"

namespace Engine {

btCollisionShape& QueryProbe::Shape(const ShapeDims& dims) {
  Cached& cached = shapes_.at(static_cast<std::size_t>(dims.kind));
  if (!cached.shape || !(cached.dims == dims)) {
    // This frees the kind's previous shape, so references to it from earlier calls end here.
    cached.shape = BuildShape(dims);
    cached.dims = dims;
  }
  return *cached.shape;
}

}  // namespace Engine
