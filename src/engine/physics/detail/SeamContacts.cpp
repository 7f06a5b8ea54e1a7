#include "engine/physics/detail/SeamContacts.h"

#include <cmath>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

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

}  // namespace

bool IsSegmented(const btCollisionObject& o) {
  return o.getUserIndex() == kLinkCollider && o.getCollisionShape()->isCompound();
}

void SmoothSeamContact(btManifoldPoint& cp, const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) {
  const btCollisionObject& objectA = *a->getCollisionObject();
  const btCollisionObject& objectB = *b->getCollisionObject();
  btVector3 normalOnB;  // Bullet's normal points from B toward A
  if (IsSegmented(objectB)) normalOnB = FaceNormal(objectB, cp.getPositionWorldOnB());
  else if (IsSegmented(objectA)) normalOnB = -FaceNormal(objectA, cp.getPositionWorldOnA());
  else return;
  if (normalOnB.isZero()) return;
  cp.m_normalWorldOnB = normalOnB;
  cp.m_distance1 = (cp.getPositionWorldOnA() - cp.getPositionWorldOnB()).dot(normalOnB);
}

}  // namespace Engine
