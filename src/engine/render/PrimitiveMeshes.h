#pragma once
#include <array>
#include <memory>

#include "engine/data/ValueTraits.h"
#include "engine/render/Mesh.h"

namespace Engine {

enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Plane, Quad };

constexpr auto EnumNames(PrimitiveType) {
  return std::to_array<EnumName<PrimitiveType>>({{PrimitiveType::Box, "Box"},
                                                 {PrimitiveType::Sphere, "Sphere"},
                                                 {PrimitiveType::Capsule, "Capsule"},
                                                 {PrimitiveType::Cylinder, "Cylinder"},
                                                 {PrimitiveType::Plane, "Plane"},
                                                 {PrimitiveType::Quad, "Quad"}});
}

/// The engine's built-in shapes, centred on the origin, with normals and UV channel 0:
///   Box       1 × 1 × 1
///   Sphere    diameter 1
///   Capsule   diameter 1, height 2 along y
///   Cylinder  diameter 1, height 2 along y, with caps
///   Plane     10 × 10 in x and z, facing +y, 10 × 10 cells
///   Quad      1 × 1 in x and y, facing -z (toward a camera looking along +z)
/// The same sizes as the colliders of the same names, so a scaled object and its collider agree.
class PrimitiveMeshes {
 public:
  /// One shared mesh per shape (do not modify it: copy it first).
  static std::shared_ptr<const Mesh> Get(PrimitiveType type);
  /// A new mesh of the shape.
  static std::shared_ptr<Mesh> Create(PrimitiveType type);
};

}  // namespace Engine
