#pragma once
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/NarrowPhaseCollision/btManifoldPoint.h>

namespace Engine {

/// A long static box is built from segments (BuildStaticShape). A shape sliding or rolling
/// over the seam between two segments touches the rounded end edge of one of them and would be
/// knocked back and up, although the box it belongs to is flat there. A new contact whose
/// point on the box lies on one face of the whole box (not on one of its real edges) gets that
/// face's normal and the distance along it, as if the box were one piece.
/// Called from Bullet's contact-added callback for objects that ask for it (CF_CUSTOM_MATERIAL_CALLBACK).
void SmoothSeamContact(btManifoldPoint& cp, const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b);

/// True for a static collider whose shape is built from segments.
bool IsSegmented(const btCollisionObject& o);

}  // namespace Engine
