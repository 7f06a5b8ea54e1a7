#include "engine/physics/detail/SeamContacts.h"

#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/ObjectLink.h"

namespace Engine {
namespace {

// A point this close to a face of the whole box is on it: Bullet rounds box edges by the
// segment's margin, so a seam contact lies up to that far inside the face.
constexpr float kOnFace = 0.05f;

// The outward normal of the one face of the whole box that `world` lies on, or zero when it
// lies on none or on an edge of the whole box (where a slanted normal is real).
btVector3 FaceNormal(const btCollisionObject& o, const btVector3& world) {
  const ColliderState& c = *static_cast<const ColliderState*>(o.getUserPointer());
  const btVector3 local = o.getWorldTransform().invXform(world);
  const btVector3 half = ToBt(c.dims.half);
  int face = -1;
  for (int k = 0; k < 3; ++k) {
    if (std::fabs(local[k]) < half[k] - kOnFace) continue;
    if (face >= 0) return btVector3(0.0f, 0.0f, 0.0f);  // a real edge or corner
    face = k;
  }
  if (face < 0) return btVector3(0.0f, 0.0f, 0.0f);
  btVector3 n(0.0f, 0.0f, 0.0f);
  n[face] = local[face] < 0.0f ? -1.0f : 1.0f;
  return o.getWorldTransform().getBasis() * n;
}

// True when `world` lies at a face of the segment (the compound child `w` touched) that is
// inside the whole box: at a seam. Elsewhere Bullet's contact is left exactly as it is.
bool AtSeam(const btCollisionObjectWrapper& w, const btVector3& world) {
  if (w.getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
  const auto& segment = *static_cast<const btBoxShape*>(w.getCollisionShape());
  const btVector3 inSegment = w.getWorldTransform().invXform(world);
  const btVector3 half = segment.getHalfExtentsWithMargin();
  const btCollisionObject& o = *w.getCollisionObject();
  const btVector3 inBox = o.getWorldTransform().invXform(world);
  const btVector3 boxHalf = ToBt(static_cast<const ColliderState*>(o.getUserPointer())->dims.half);
  for (int k = 0; k < 3; ++k)
    if (std::fabs(inSegment[k]) >= half[k] - kOnFace && std::fabs(inBox[k]) < boxHalf[k] - kOnFace) return true;
  return false;
}

}  // namespace

bool IsSegmented(const btCollisionObject& o) {
  return o.getUserIndex() == kLinkCollider && o.getCollisionShape()->isCompound();
}

void SmoothSeamContact(btManifoldPoint& cp, const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) {
  const btCollisionObject& objectA = *a->getCollisionObject();
  const btCollisionObject& objectB = *b->getCollisionObject();
  btVector3 normalOnB;  // Bullet's normal points from B toward A
  if (IsSegmented(objectB) && AtSeam(*b, cp.getPositionWorldOnB()))
    normalOnB = FaceNormal(objectB, cp.getPositionWorldOnB());
  else if (IsSegmented(objectA) && AtSeam(*a, cp.getPositionWorldOnA()))
    normalOnB = -FaceNormal(objectA, cp.getPositionWorldOnA());
  else return;
  if (normalOnB.isZero()) return;
  cp.m_normalWorldOnB = normalOnB;
  cp.m_distance1 = (cp.getPositionWorldOnA() - cp.getPositionWorldOnB()).dot(normalOnB);
}

}  // namespace Engine
