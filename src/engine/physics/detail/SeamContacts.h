#pragma once
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/NarrowPhaseCollision/btManifoldPoint.h>

namespace Engine {

/// A long static box is built from segments that overlap (BuildStaticShape). A shape sliding or
/// rolling over a seam touches the rounded end edge of the segment ahead and would be knocked
/// back and up, although the box it belongs to is flat there; turning that contact's normal
/// up is not enough, as its point stays ahead of a ball's lowest point and the rolling ball is
/// kicked up all the same. Such a contact is dropped instead: where a segment ends inside the
/// box, its neighbour reaches past it, so the shape touches the neighbour's flat face there.
/// Called from Bullet's contact-added callback for objects that ask for it (CF_CUSTOM_MATERIAL_CALLBACK).
void DropSeamContact(btManifoldPoint& cp, const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b);

/// True for a static collider whose shape is built from segments.
bool IsSegmented(const btCollisionObject& o);

}  // namespace Engine
