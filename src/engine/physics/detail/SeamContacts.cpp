#include "engine/physics/detail/SeamContacts.h"

#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/ObjectLink.h"

namespace Engine {
namespace {

// A point this close to a face of a segment is on it: Bullet rounds box edges by the segment's
// margin, so an edge contact lies up to that far inside the face. Well inside kSegmentOverlap.
constexpr float kOnFace = 0.05f;

// How far a dropped contact's point on the segment is moved away from the other shape: out of
// any contact's reach, so Bullet removes the point when it refreshes the manifold, at once.
constexpr float kOutOfReach = 1.0f;

// True when `world` lies at a face of the segment (the compound child `w` touched) that is
// inside the whole box: at a seam.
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

void DropSeamContact(btManifoldPoint& cp, const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) {
  // Bullet's normal points from B toward A; the point on the segment moves against the other shape
  if (IsSegmented(*b->getCollisionObject()) && AtSeam(*b, cp.getPositionWorldOnB())) {
    cp.m_positionWorldOnB -= cp.m_normalWorldOnB * kOutOfReach;
    cp.m_localPointB = b->getCollisionObject()->getWorldTransform().invXform(cp.m_positionWorldOnB);
  } else if (IsSegmented(*a->getCollisionObject()) && AtSeam(*a, cp.getPositionWorldOnA())) {
    cp.m_positionWorldOnA += cp.m_normalWorldOnB * kOutOfReach;
    cp.m_localPointA = a->getCollisionObject()->getWorldTransform().invXform(cp.m_positionWorldOnA);
  } else {
    return;
  }
  cp.m_distance1 += kOutOfReach;
}

}  // namespace Engine
