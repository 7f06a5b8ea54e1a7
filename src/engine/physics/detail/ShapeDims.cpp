#include "engine/physics/detail/ShapeDims.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <typeinfo>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/detail/BulletConvert.h"

namespace Engine {
namespace {

// Bullet needs a positive size; a collider scaled to nothing becomes a speck.
constexpr float kMinSize = 1e-4f;

float LargestOther(Vector3 s, int axis) {
  float a = std::fabs(s[(axis + 1) % 3]), b = std::fabs(s[(axis + 2) % 3]);
  return std::max(a, b);
}

// Bullet keeps a collision margin inside boxes and cylinders; on parts thinner than twice the
// margin it would stick out, so thin shapes get a margin of half their thinnest half-extent.
void FitMargin(btCollisionShape& shape, float thinnestHalf) {
  if (thinnestHalf <= shape.getMargin()) shape.setMargin(thinnestHalf * 0.5f);
}

btVector3 AxisHalf(int axis, float along, float across) {
  btVector3 h(across, across, across);
  h[axis] = along;
  return h;
}

}  // namespace

ShapeDims MeasureShape(const ColliderGeometry& g, Vector3 scale) {
  ShapeDims d;
  d.kind = g.kind;
  d.axis = g.direction;
  switch (g.kind) {
    case ColliderGeometry::Kind::Box:
      for (int i = 0; i < 3; ++i) d.half[i] = std::max(std::fabs(g.size[i] * scale[i]) * 0.5f, kMinSize);
      break;
    case ColliderGeometry::Kind::Sphere:
      d.radius = std::max(std::fabs(g.radius) * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)}),
                          kMinSize);
      break;
    case ColliderGeometry::Kind::Capsule:
      d.radius = std::max(std::fabs(g.radius) * LargestOther(scale, g.direction), kMinSize);
      d.halfHeight = std::max(std::fabs(g.height * scale[g.direction]) * 0.5f, d.radius);
      break;
    case ColliderGeometry::Kind::Cylinder:
      d.radius = std::max(std::fabs(g.radius) * LargestOther(scale, g.direction), kMinSize);
      d.halfHeight = std::max(std::fabs(g.height * scale[g.direction]) * 0.5f, kMinSize);
      break;
  }
  return d;
}

namespace {

// Makes the Bullet shape of `d` on the stack and hands it to `use`: the one place that picks
// the class, its size and its margin, for new shapes and shapes resized in place alike.
template <typename Use>
auto WithShape(const ShapeDims& d, Use&& use) {
  switch (d.kind) {
    case ColliderGeometry::Kind::Sphere: {
      btSphereShape s(d.radius);
      return use(s);
    }
    case ColliderGeometry::Kind::Capsule: {
      const float cylinder = 2.0f * (d.halfHeight - d.radius);  // Bullet's height leaves the caps out
      if (d.axis == 0) {
        btCapsuleShapeX s(d.radius, cylinder);
        return use(s);
      }
      if (d.axis == 2) {
        btCapsuleShapeZ s(d.radius, cylinder);
        return use(s);
      }
      btCapsuleShape s(d.radius, cylinder);
      return use(s);
    }
    case ColliderGeometry::Kind::Cylinder: {
      const btVector3 half = AxisHalf(d.axis, d.halfHeight, d.radius);
      const float thinnest = std::min(d.halfHeight, d.radius);
      if (d.axis == 0) {
        btCylinderShapeX s(half);
        FitMargin(s, thinnest);
        return use(s);
      }
      if (d.axis == 2) {
        btCylinderShapeZ s(half);
        FitMargin(s, thinnest);
        return use(s);
      }
      btCylinderShape s(half);
      FitMargin(s, thinnest);
      return use(s);
    }
    case ColliderGeometry::Kind::Box:
      break;
  }
  btBoxShape s(ToBt(d.half));
  FitMargin(s, std::min({d.half.x, d.half.y, d.half.z}));
  return use(s);
}

}  // namespace

std::unique_ptr<btCollisionShape> BuildShape(const ShapeDims& d) {
  return WithShape(d, [](auto& made) -> std::unique_ptr<btCollisionShape> {
    return std::make_unique<std::remove_cvref_t<decltype(made)>>(made);
  });
}

bool ResizeShape(btCollisionShape& shape, const ShapeDims& d) {
  return WithShape(d, [&shape](auto& made) {
    using Shape = std::remove_cvref_t<decltype(made)>;
    if (typeid(shape) != typeid(Shape)) return false;
    static_cast<Shape&>(shape) = made;  // every field as a new shape would have them
    return true;
  });
}

Bounds WorldBounds(const ShapeDims& d, const btTransform& pose) {
  const btMatrix3x3& r = pose.getBasis();
  btVector3 e(0.0f, 0.0f, 0.0f);
  switch (d.kind) {
    case ColliderGeometry::Kind::Box:
      for (int i = 0; i < 3; ++i)
        e[i] = std::fabs(r[i][0]) * d.half.x + std::fabs(r[i][1]) * d.half.y + std::fabs(r[i][2]) * d.half.z;
      break;
    case ColliderGeometry::Kind::Sphere:
      e = btVector3(d.radius, d.radius, d.radius);
      break;
    case ColliderGeometry::Kind::Capsule:
      for (int i = 0; i < 3; ++i) e[i] = std::fabs(r[i][d.axis]) * (d.halfHeight - d.radius) + d.radius;
      break;
    case ColliderGeometry::Kind::Cylinder:
      for (int i = 0; i < 3; ++i) {
        float a = r[i][d.axis];
        e[i] = std::fabs(a) * d.halfHeight + d.radius * std::sqrt(std::max(0.0f, 1.0f - a * a));
      }
      break;
  }
  Vector3 c = ToEngine(pose.getOrigin());
  Vector3 ext = ToEngine(e);
  return Bounds{c - ext, c + ext};
}

}  // namespace Engine
