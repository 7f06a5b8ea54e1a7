#include "engine/physics/detail/BulletScene.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <LinearMath/btPoolAllocator.h>

#include "engine/core/Matrix4x4.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/ObjectLink.h"
#include "engine/physics/detail/SeamContacts.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

btTransform PoseOf(const Transform& t) { return ToBt(t.position(), t.rotation()); }

int Depth(const Transform& t) {
  int d = 0;
  for (const Transform* p = t.parent(); p; p = p->parent()) ++d;
  return d;
}

// Static solids may be long floors: they are built in segments (see BuildStaticShape).
std::unique_ptr<btCollisionShape> ShapeFor(const ColliderState& c) {
  return c.owner || c.trigger ? BuildShape(c.dims) : BuildStaticShape(c.dims);
}

template <typename T>
void EraseOne(std::vector<T*>& list, T* item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end()) list.erase(it);
}

// Per-collider materials on bodies whose parts differ (Bullet keeps one per object).
float FrictionOf(const btCollisionObjectWrapper* w) {
  const ColliderState* c = PartWithShape(w->getCollisionObject(), w->getCollisionShape());
  return c ? c->material.friction : w->getCollisionObject()->getFriction();
}
float RestitutionOf(const btCollisionObjectWrapper* w) {
  const ColliderState* c = PartWithShape(w->getCollisionObject(), w->getCollisionShape());
  return c ? c->material.restitution : w->getCollisionObject()->getRestitution();
}
// Called for new contacts of objects flagged CF_CUSTOM_MATERIAL_CALLBACK: bodies whose parts'
// materials differ, and segmented static boxes.
bool OnContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                    const btCollisionObjectWrapper* b, int, int) {
  DropSeamContact(cp, a, b);
  cp.m_combinedFriction = std::clamp(FrictionOf(a) * FrictionOf(b), -10.0f, 10.0f);  // Bullet's own clamp
  cp.m_combinedRestitution = RestitutionOf(a) * RestitutionOf(b);
  return true;
}

// Wakes the simulated bodies (and the bodies of triggers) whose boxes meet a region.
struct WakeCallback final : btBroadphaseAabbCallback {
  CcdDynamicsWorld& world;
  explicit WakeCallback(CcdDynamicsWorld& w) : world(w) {}
  bool process(const btBroadphaseProxy* proxy) override {
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    btCollisionObject* body = nullptr;
    if (o->getUserIndex() == kLinkBody) body = o;
    else if (o->getUserIndex() == kLinkCollider)
      if (BodyState* owner = static_cast<ColliderState*>(o->getUserPointer())->owner) body = owner->body.get();
    if (body) {
      body->activate();
      world.Woke(*body);
    }
    return true;
  }
};

// Bullet's defaults reserve 4096 manifolds and 4096 collision algorithms up front (~4.3 MB,
// all of it touched when the pools are built). The busiest level peaks at 75 manifolds and 83
// algorithms (bench_scaling); a scene that needs more gets the rest from the heap.
btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kManifoldPoolSize;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kAlgorithmPoolSize;
  return info;
}

}  // namespace

BulletScene::BulletScene()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      dispatcher_(std::make_unique<ContactDispatcher>(configuration_.get())),
      pairs_(std::make_unique<ContactPairCache>()),
      broadphase_(std::make_unique<btDbvtBroadphase>(pairs_.get())),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<CcdDynamicsWorld>(dispatcher_.get(), broadphase_.get(), pairs_.get(), solver_.get(),
                                                configuration_.get())) {
  world_->getPairCache()->setOverlapFilterCallback(&filter_);
  // Static objects sleep (as Bullet's own static bodies do) and are re-boxed when they move.
  world_->setForceUpdateAllAabbs(false);
  world_->setGravity(btVector3(0.0f, -9.81f, 0.0f));
  gContactAddedCallback = &OnContactAdded;
}

BulletScene::~BulletScene() {
  for (auto& b : bodies_) {
    if (b->inWorld) world_->removeRigidBody(b->body.get());
    b->rigidbody->state_ = nullptr;
  }
  for (auto& c : colliders_) {
    if (c->inWorld) world_->removeCollisionObject(c->object.get());
    c->collider->state_ = nullptr;
  }
  for (auto& [t, users] : watched_) t->Watch(nullptr);
  world_.reset();
}

// ---- what changed --------------------------------------------------------------------------

void BulletScene::Watch(Transform& t, BodyState* body, ColliderState* collider) {
  auto [it, added] = spareWatched_.Emplace(watched_, &t);
  if (added) {
    it->second.bodies.clear();
    it->second.colliders.clear();
    t.Watch(this);
  }
  if (body) it->second.bodies.push_back(body);
  if (collider) it->second.colliders.push_back(collider);
}

// A Transform destroyed first has already left the list (OnTransformDestroyed).
void BulletScene::Unwatch(Transform* t, BodyState* body, ColliderState* collider) {
  auto it = watched_.find(t);
  if (it == watched_.end()) return;
  if (body) EraseOne(it->second.bodies, body);
  if (collider) EraseOne(it->second.colliders, collider);
  if (!it->second.bodies.empty() || !it->second.colliders.empty()) return;
  t->Watch(nullptr);
  spareWatched_.Erase(watched_, it);
}

void BulletScene::OnTransformChanged(Transform& transform) { moved_.push_back(&transform); }

void BulletScene::OnTransformDestroyed(Transform& transform) { spareWatched_.Erase(watched_, &transform); }

void BulletScene::QueueSync(BodyState& b) {
  if (b.syncQueued) return;
  b.syncQueued = true;
  bodyQueue_.push_back(&b);
}

void BulletScene::QueueSync(ColliderState& c) {
  if (c.syncQueued) return;
  c.syncQueued = true;
  colliderQueue_.push_back(&c);
}

void BulletScene::MarkShapeDirty(BodyState& b) {
  b.shapeDirty = true;
  if (b.reshapeQueued) return;
  b.reshapeQueued = true;
  reshapeQueue_.push_back(&b);
}

// The users of every Transform that moved, to be looked at; the Transforms tell again from now.
void BulletScene::GatherMoved() {
  for (Transform* t : moved_) {
    auto it = watched_.find(t);
    if (it == watched_.end()) continue;  // no longer watched, perhaps gone
    t->Rearm();
    for (BodyState* b : it->second.bodies) QueueSync(*b);
    for (ColliderState* c : it->second.colliders) QueueSync(*c);
  }
  moved_.clear();
}

// ---- colliders -----------------------------------------------------------------------------

// A collider switched off and on again (a pickup shown anew) takes the state another one left.
void BulletScene::AddCollider(Collider& collider) {
  std::unique_ptr<ColliderState> owned;
  if (spareColliders_.empty()) {
    owned = std::make_unique<ColliderState>();
  } else {
    owned = std::move(spareColliders_.back());
    spareColliders_.pop_back();
    *owned = ColliderState();
  }
  ColliderState& c = *owned;
  c.collider = &collider;
  c.transform = &collider.transform();
  c.id = ++nextId_;
  c.order = ++nextOrder_;
  c.version = c.transform->version();
  colliders_.push_back(std::move(owned));
  spareIds_.Emplace(byId_, c.id).first->second = &c;
  collider.state_ = &c;
  Watch(*c.transform, nullptr, &c);
  Attach(c, FindOwner(collider));
}

void BulletScene::RemoveCollider(Collider& collider) {
  ColliderState* c = collider.state_;
  if (!c) return;
  Detach(*c);
  Unwatch(c->transform, nullptr, c);
  if (c->syncQueued) EraseOne(colliderQueue_, c);
  spareIds_.Erase(byId_, c->id);
  collider.state_ = nullptr;
  auto it = std::find_if(colliders_.begin(), colliders_.end(), [c](const auto& p) { return p.get() == c; });
  if (spareColliders_.size() < kSpareColliders) {
    (*it)->object.reset();  // its Bullet parts go now, in the order they went with the state
    (*it)->shape.reset();
    spareColliders_.push_back(std::move(*it));
  }
  colliders_.erase(it);
}

void BulletScene::MarkDirty(Collider& collider) {
  if (!collider.state_) return;
  collider.state_->dirty = true;
  QueueSync(*collider.state_);
}

BodyState* BulletScene::FindOwner(const Collider& collider) const {
  for (const Transform* t = &collider.transform(); t; t = t->parent())
    for (const auto& component : t->gameObject().components())
      if (auto* rb = dynamic_cast<Rigidbody*>(component.get()); rb && rb->state_) return rb->state_;
  return nullptr;
}

void BulletScene::Measure(const ColliderState& c, ShapeDims& dims, btTransform& pose) const {
  const Collider& collider = *c.collider;
  const Transform& t = collider.transform();
  dims = MeasureShape(collider.geometry(), t.lossyScale());
  pose = c.owner ? RelativePose(collider, *c.owner) : ToBt(t.TransformPoint(collider.center()), t.rotation());
}

// Walks the local placements from the body down to the collider, so that a part placed at a
// round local offset gets exactly that offset.
btTransform BulletScene::RelativePose(const Collider& collider, const BodyState& owner) const {
  const Transform& bodyT = owner.rigidbody->transform();
  Matrix4x4 m = Matrix4x4::identity;
  Quaternion q = Quaternion::identity;
  const Transform* t = &collider.transform();
  for (; t && t != &bodyT; t = t->parent()) {
    m = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale()) * m;
    q = t->localRotation() * q;
  }
  if (!t) {  // not below its body (cannot happen once owners are re-checked); use world values
    btTransform world = ToBt(collider.transform().TransformPoint(collider.center()), collider.transform().rotation());
    return PoseOf(bodyT).inverse() * world;
  }
  m = Matrix4x4::Scale(bodyT.lossyScale()) * m;
  return ToBt(m.MultiplyPoint3x4(collider.center()), q.normalized());
}

void BulletScene::Attach(ColliderState& c, BodyState* owner) {
  c.owner = owner;
  c.trigger = c.collider->isTrigger();
  c.material = c.collider->material();
  Measure(c, c.dims, c.pose);
  c.shape = ShapeFor(c);
  if (c.isPart()) {
    owner->solids.push_back(&c);
    MarkShapeDirty(*owner);
    return;
  }
  MakeOwnObject(c);
  pending_.push_back({c.order, nullptr, &c});
  if (!owner) return;
  if (owner->triggers.empty()) {  // joins the bodies whose triggers follow them, in registration order
    auto at = std::lower_bound(withTriggers_.begin(), withTriggers_.end(), owner,
                               [](const BodyState* x, const BodyState* y) { return x->order < y->order; });
    withTriggers_.insert(at, owner);
  }
  owner->triggers.push_back(&c);
}

void BulletScene::Detach(ColliderState& c) {
  if (c.object) DropOwnObject(c);
  if (BodyState* o = c.owner) {
    if (c.trigger) {
      EraseOne(o->triggers, &c);
      if (o->triggers.empty()) EraseOne(withTriggers_, o);
    } else {
      EraseOne(o->solids, &c);
      o->retired.push_back(std::move(c.shape));  // the compound still points at it
      MarkShapeDirty(*o);
    }
  }
  c.owner = nullptr;
}

void BulletScene::MakeOwnObject(ColliderState& c) {
  c.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *c.object;
  o.setCollisionShape(c.shape.get());
  LinkObject(o, c, c.owner ? c.owner->serial : 0);
  ApplyObjectFlags(c);
  o.setWorldTransform(c.owner ? c.owner->ObjectPose() * c.pose : c.pose);
  o.setFriction(c.material.friction);
  o.setRestitution(c.material.restitution);
}

// Segmented static boxes ask for the contact-added callback, which drops their seams' edge contacts.
void BulletScene::ApplyObjectFlags(ColliderState& c) {
  btCollisionObject& o = *c.object;
  int flags = c.owner ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (IsSegmented(o)) flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  o.setCollisionFlags(flags);
}

void BulletScene::DropOwnObject(ColliderState& c) {
  if (c.inWorld) {
    WakeAround(*c.object);  // what rested on it must notice it is gone
    world_->removeCollisionObject(c.object.get());
    c.inWorld = false;
  }
  for (Pending& p : pending_)
    if (p.collider == &c) p.collider = nullptr;
  c.object.reset();
}

void BulletScene::ReplaceOwnShape(ColliderState& c) {
  std::unique_ptr<btCollisionShape> old = std::move(c.shape);
  c.shape = ShapeFor(c);
  c.object->setCollisionShape(c.shape.get());
  ApplyObjectFlags(c);
  if (c.inWorld) CleanPairs(*c.object);  // cached algorithms were made for the old shape
}

void BulletScene::Reshape(ColliderState& c) {
  ShapeDims dims;
  btTransform pose;
  Measure(c, dims, pose);
  const PhysicsMaterial& material = c.collider->material();
  const bool newShape = !(dims == c.dims), moved = !SamePose(pose, c.pose), newMaterial = !(material == c.material);
  if (!newShape && !moved && !newMaterial) return;
  c.dims = dims;
  c.pose = pose;
  c.material = material;
  if (c.isPart()) {
    if (newShape && ResizeShape(*c.shape, dims)) {
      c.resized = true;
    } else if (newShape) {
      c.owner->retired.push_back(std::move(c.shape));
      c.shape = BuildShape(dims);
    }
    c.moved = c.moved || moved;
    MarkShapeDirty(*c.owner);
    return;
  }
  if (c.inWorld) WakeAround(*c.object);
  if (newShape) ReplaceOwnShape(c);
  c.object->setFriction(material.friction);
  c.object->setRestitution(material.restitution);
  if (c.owner) return;  // a body's trigger follows the body in FollowBodies
  c.object->setWorldTransform(pose);
  if (c.inWorld) {
    world_->updateSingleAabb(c.object.get());
    WakeAround(*c.object);
  }
}

void BulletScene::WakeAround(const btCollisionObject& o) {
  btVector3 lo, hi;
  o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
  const btVector3 margin(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
  WakeCallback wake(*world_);
  broadphase_->aabbTest(lo - margin, hi + margin, wake);
}

void BulletScene::CleanPairs(btCollisionObject& o) {
  broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(o.getBroadphaseHandle(), dispatcher_.get());
}

void BulletScene::AddToWorld(ColliderState& c) {
  const int category = c.owner ? kBodyTrigger : (c.trigger ? kStaticTrigger : kStaticSolid);
  world_->addCollisionObject(c.object.get(), category, CategoryMask(category));
  c.inWorld = true;
  if (c.owner) return;
  c.object->setActivationState(ISLAND_SLEEPING);
  WakeAround(*c.object);
}

// ---- bodies --------------------------------------------------------------------------------

void BulletScene::AddBody(Rigidbody& rigidbody) {
  auto owned = std::make_unique<BodyState>();
  BodyState& b = *owned;
  b.rigidbody = &rigidbody;
  b.transform = &rigidbody.transform();
  b.serial = ++nextSerial_;
  b.order = ++nextOrder_;
  b.compound = std::make_unique<BodyCompound>();
  btRigidBody::btRigidBodyConstructionInfo info(rigidbody.mass(), nullptr, b.compound.get());
  b.body = std::make_unique<btRigidBody>(info);
  const Transform& t = rigidbody.transform();
  b.body->setWorldTransform(PoseOf(t));
  b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
  LinkObject(*b.body, b);
  b.version = t.version();
  b.depth = Depth(t);
  bodies_.push_back(std::move(owned));
  byDepth_.push_back(&b);
  depthOrderDirty_ = true;
  rigidbody.state_ = &b;
  Watch(*b.transform, &b, nullptr);
  MarkShapeDirty(b);  // built at the next sync, with whatever parts it has by then
  RecheckNesting(b);
  RecheckNestingBelow(b.transform, &b);

  ApplyMotionType(b);
  ApplyDamping(b);
  ApplyConstraints(b);
  SetVelocity(b, rigidbody.velocity_);
  SetAngularVelocity(b, rigidbody.angularVelocity_);
  pending_.push_back({b.order, &b, nullptr});
  TakeOverColliders(b);
}

void BulletScene::RemoveBody(Rigidbody& rigidbody) {
  BodyState* b = rigidbody.state_;
  if (!b) return;
  rigidbody.velocity_ = ToEngine(b->body->getLinearVelocity());
  rigidbody.angularVelocity_ = ToEngine(b->body->getAngularVelocity());
  rigidbody.state_ = nullptr;  // FindOwner no longer sees it
  ReleaseColliders(*b);
  RemoveFromWorld(*b);
  for (Pending& p : pending_)
    if (p.body == b) p.body = nullptr;
  if (b->underBody) --nested_;
  if (watched_.count(b->transform)) RecheckNestingBelow(b->transform, b);  // unless its Transform went first
  Unwatch(b->transform, b, nullptr);
  if (b->syncQueued) EraseOne(bodyQueue_, b);
  if (b->reshapeQueued) EraseOne(reshapeQueue_, b);
  EraseOne(withTriggers_, b);
  EraseOne(movedBodies_, b);
  EraseOne(byDepth_, b);
  depthOrderDirty_ = true;  // the ranks after it moved up
  auto it = std::find_if(bodies_.begin(), bodies_.end(), [b](const auto& p) { return p.get() == b; });
  bodies_.erase(it);
}

void BulletScene::TakeOverColliders(BodyState& b) {
  for (Collider* collider : b.rigidbody->gameObject().GetComponentsInChildren<Collider>()) {
    ColliderState* c = collider->state_;
    if (!c || c->owner == &b || FindOwner(*collider) != &b) continue;
    Detach(*c);
    Attach(*c, &b);
  }
}

// Each collider goes to its next owner. Colliders whose object is going inactive or being
// destroyed are about to be switched off themselves; they are left unattached (SyncColliders
// re-attaches any that stay on).
void BulletScene::ReleaseColliders(BodyState& b) {
  std::vector<ColliderState*> parts = b.solids;
  parts.insert(parts.end(), b.triggers.begin(), b.triggers.end());
  for (ColliderState* c : parts) {
    Detach(*c);
    const GameObject& object = c->collider->gameObject();
    if (object.activeInHierarchy() && !object.isDestroyed()) Attach(*c, FindOwner(*c->collider));
    else QueueSync(*c);  // attached again at the next sync if it stays on
  }
}

void BulletScene::AddToWorld(BodyState& b) {
  const int category = b.kinematic ? kKinematicBody : kDynamicBody;
  world_->addRigidBody(b.body.get(), category, CategoryMask(category));
  b.inWorld = true;
  ApplyGravity(b);
}

void BulletScene::RemoveFromWorld(BodyState& b) {
  if (!b.inWorld) return;
  world_->removeRigidBody(b.body.get());
  b.inWorld = false;
}

// One part is the body's shape itself, placed at the part's pose (cheaper contacts than a
// compound of one); anything else is a compound whose child i is solids[i].
void BulletScene::RebuildShape(BodyState& b) {
  const bool refitted = RefitShape(b);
  btCompoundShape& compound = *b.compound;
  if (!refitted) {
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    compound.recalculateLocalAabb();
  }
  const btTransform objectPose = b.ObjectPose();
  btCollisionShape* chosen = b.compound.get();
  b.shapePose = btTransform::getIdentity();
  if (b.solids.size() == 1) {
    chosen = b.solids.front()->shape.get();
    b.shapePose = b.solids.front()->pose;
  } else if (!refitted) {
    for (ColliderState* part : b.solids) compound.addChildShape(part->pose, part->shape.get());
  }
  b.body->setWorldTransform(b.ShapePose(objectPose));
  b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
  const bool resizedWhole = b.solids.size() == 1 && b.solids.front()->resized;
  if (b.body->getCollisionShape() != chosen || resizedWhole) {  // a resized shape is a new one to Bullet
    b.body->setCollisionShape(chosen);
    if (b.inWorld) CleanPairs(*b.body);
  }
  for (ColliderState* part : b.solids) part->resized = part->moved = false;
  b.retired.clear();
  b.shapeDirty = false;
  ApplyMass(b);
  ApplyMaterial(b);
  ApplyDetection(b);
  Wake(b);
  if (b.inWorld) world_->updateSingleAabb(b.body.get());
}

// The stick growing or being cut changes its own part only, the last of its body's. When the
// parts are those already built and no other part changed, the last child is updated in place:
// Bullet's tree of the compound's children comes out as a rebuild would make it (the last
// child's leaf goes back in last), its pair caches are dropped as after a rebuild, and no tree
// node is allocated. False when a rebuild is needed.
bool BulletScene::RefitShape(BodyState& b) {
  const std::size_t n = b.solids.size();
  if (!b.retired.empty() || n == 0) return false;
  for (std::size_t i = 0; i + 1 < n; ++i)
    if (b.solids[i]->resized || b.solids[i]->moved) return false;
  const ColliderState& last = *b.solids.back();
  if (n == 1) return b.body->getCollisionShape() == last.shape.get();
  BodyCompound& compound = *b.compound;
  if (b.body->getCollisionShape() != &compound || compound.getNumChildShapes() != static_cast<int>(n)) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (compound.getChildShape(static_cast<int>(i)) != b.solids[i]->shape.get()) return false;
  const int index = static_cast<int>(n) - 1;
  compound.getChildList()[index].m_childMargin = last.shape->getMargin();
  compound.updateChildTransform(index, last.pose, true);
  compound.MarkChanged();
  return true;
}

void BulletScene::ApplyMaterial(BodyState& b) {
  const bool uniform = std::all_of(b.solids.begin(), b.solids.end(), [&](const ColliderState* c) {
    return c->material == b.solids.front()->material;
  });
  int flags = b.body->getCollisionFlags() & ~btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (!uniform) flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  b.body->setCollisionFlags(flags);
  if (!b.solids.empty()) {
    b.body->setFriction(b.solids.front()->material.friction);
    b.body->setRestitution(b.solids.front()->material.restitution);
  }
}

// Switching kinematic <-> simulated takes the body out of the world and back (its broadphase
// group changes; flipping flags in place would leave it in the wrong group without gravity).
void BulletScene::ApplyMotionType(BodyState& b) {
  const bool wasInWorld = b.inWorld;
  RemoveFromWorld(b);
  b.kinematic = b.rigidbody->isKinematic();
  int flags = b.body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  b.body->setCollisionFlags(b.kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
  ApplyMass(b);
  const btVector3 zero(0.0f, 0.0f, 0.0f);
  b.body->setLinearVelocity(zero);
  b.body->setAngularVelocity(zero);
  b.body->setInterpolationLinearVelocity(zero);
  b.body->setInterpolationAngularVelocity(zero);
  b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
  b.body->clearForces();
  ApplySleeping(b);
  ApplyDetection(b);
  if (wasInWorld) AddToWorld(b);
}

void BulletScene::ApplyMass(BodyState& b) {
  btVector3 inertia(0.0f, 0.0f, 0.0f);
  if (b.kinematic) {
    b.body->setMassProps(0.0f, inertia);
  } else {
    const float mass = b.rigidbody->mass();
    if (b.solids.empty()) inertia.setValue(0.1f * mass, 0.1f * mass, 0.1f * mass);  // a ball of radius 0.5
    else b.body->getCollisionShape()->calculateLocalInertia(mass, inertia);
    b.body->setMassProps(mass, inertia);
  }
  b.body->updateInertiaTensor();
  ApplyGravity(b);
}

void BulletScene::ApplyGravity(BodyState& b) {
  const bool on = b.rigidbody->useGravity() && !b.kinematic;
  const int flags = b.body->getFlags();
  b.body->setFlags(on ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
  b.body->setGravity(on ? world_->getGravity() : btVector3(0.0f, 0.0f, 0.0f));
}

void BulletScene::ApplyDamping(BodyState& b) { b.body->setDamping(b.rigidbody->drag(), b.rigidbody->angularDrag()); }

btVector3 BulletScene::LinearFactor(const BodyState& b) const {
  const RigidbodyConstraints c = b.rigidbody->constraints();
  return btVector3(HasFlag(c, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
                   HasFlag(c, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
                   HasFlag(c, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f);
}

void BulletScene::ApplyConstraints(BodyState& b) {
  const RigidbodyConstraints c = b.rigidbody->constraints();
  const btVector3 linear = LinearFactor(b);
  const btVector3 angular(HasFlag(c, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
                          HasFlag(c, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
                          HasFlag(c, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f);
  b.body->setLinearFactor(linear);
  b.body->setAngularFactor(angular);
  b.body->setLinearVelocity(b.body->getLinearVelocity() * linear);
  b.body->setAngularVelocity(b.body->getAngularVelocity() * angular);
  Wake(b);
}

// The sweep sphere sits at the body's origin and must stay inside the body: 0.8 of the
// smallest half-extent of its shape's box; motion below half that extent needs no sweep.
void BulletScene::ApplyDetection(BodyState& b) {
  const CollisionDetectionMode mode = b.rigidbody->collisionDetectionMode();
  if (mode == CollisionDetectionMode::Discrete || b.kinematic) {
    b.body->setCcdMotionThreshold(0.0f);
    b.body->setCcdSweptSphereRadius(0.0f);
    b.body->setUserIndex3(kSweepNone);
    return;
  }
  btVector3 lo, hi;
  b.body->getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
  const btVector3 half = (hi - lo) * 0.5f;
  const float smallest = std::max(std::min({half.x(), half.y(), half.z()}), 0.01f);
  b.body->setCcdMotionThreshold(0.5f * smallest);
  b.body->setCcdSweptSphereRadius(0.8f * smallest);
  b.body->setUserIndex3(mode == CollisionDetectionMode::Continuous          ? kSweepStatics
                        : mode == CollisionDetectionMode::ContinuousDynamic ? kSweepAll
                                                                            : kSweepNone);
}

void BulletScene::ApplySleeping(BodyState& b) {
  if (b.kinematic || !b.rigidbody->canSleep()) {
    b.body->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    b.body->forceActivationState(ACTIVE_TAG);
    b.body->setDeactivationTime(0.0f);
  }
  world_->Woke(*b.body);
}

void BulletScene::Wake(BodyState& b) {
  b.body->activate();
  world_->Woke(*b.body);
}

void BulletScene::SetVelocity(BodyState& b, Vector3 velocity) {
  if (b.kinematic) return;
  b.body->setLinearVelocity(ToBt(velocity) * LinearFactor(b));
  Wake(b);
}

void BulletScene::SetAngularVelocity(BodyState& b, Vector3 velocity) {
  if (b.kinematic) return;
  b.body->setAngularVelocity(ToBt(velocity) * b.body->getAngularFactor());
  Wake(b);
}

void BulletScene::AddForce(BodyState& b, Vector3 force, ForceMode mode) {
  if (b.kinematic) return;
  const btVector3 f = ToBt(force);
  const float mass = b.rigidbody->mass();
  switch (mode) {
    case ForceMode::Force: b.body->applyCentralForce(f); break;
    case ForceMode::Acceleration: b.body->applyCentralForce(f * mass); break;
    case ForceMode::Impulse: b.body->applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: b.body->applyCentralImpulse(f * mass); break;
  }
  Wake(b);
}

void BulletScene::SetMoveTarget(BodyState& b, const btTransform& target) {
  b.moveTarget = target;
  QueueSync(b);
}

void BulletScene::SetGravity(Vector3 gravity) {
  world_->setGravity(ToBt(gravity));
  for (auto& b : bodies_) ApplyGravity(*b);
}

void BulletScene::Teleport(BodyState& b, const btTransform& pose) {
  b.body->setWorldTransform(b.ShapePose(pose));
  b.body->setInterpolationWorldTransform(b.body->getWorldTransform());  // a kinematic body gets no velocity from it
  Wake(b);
  if (b.inWorld) world_->updateSingleAabb(b.body.get());
}

// ---- syncing -------------------------------------------------------------------------------

void BulletScene::Flush(bool beforeStep) {
  GatherMoved();
  SyncBodies(beforeStep);
  SyncColliders();
  RebuildDirtyShapes();
  AddPending();
  FollowBodies();
  if (!beforeStep && aabbsStale_) world_->updateAabbs();  // a step re-boxes moving objects itself
  aabbsStale_ = false;
}

namespace {
// A stable sort that allocates nothing for the few items a level's steady frames bring (a
// pickup shown again, a body re-parented): an insertion sort up to kFew, std::stable_sort
// (which takes a buffer) for a scene being built.
template <typename T, typename Less>
void StableSort(std::vector<T>& list, Less less) {
  constexpr std::size_t kFew = 32;
  if (list.size() > kFew) return std::stable_sort(list.begin(), list.end(), less);
  for (std::size_t i = 1; i < list.size(); ++i)
    for (std::size_t j = i; j > 0 && less(list[j], list[j - 1]); --j) std::swap(list[j], list[j - 1]);
}

template <typename State>
void SortByOrder(std::vector<State*>& list) {
  std::sort(list.begin(), list.end(), [](const State* a, const State* b) { return a->order < b->order; });
}
}  // namespace

// In registration order, as every body was once looked at: Bullet's pairs come out the same.
// A move target waits in the list for the step.
void BulletScene::SyncBodies(bool beforeStep) {
  SortByOrder(bodyQueue_);
  std::size_t waiting = 0;
  for (BodyState* queued : bodyQueue_) {
    BodyState& b = *queued;
    const Transform& t = *b.transform;
    if (t.version() != b.version) {  // placed, moved or re-parented by game code
      b.version = t.version();
      Teleport(b, PoseOf(t));
      const int depth = Depth(t);
      if (depth != b.depth) {
        b.depth = depth;
        depthOrderDirty_ = true;
      }
      RecheckNesting(b);  // perhaps re-parented below or away from a body
    }
    if (!beforeStep && b.moveTarget) {
      bodyQueue_[waiting++] = queued;
      continue;
    }
    b.syncQueued = false;
    if (!b.moveTarget) continue;
    if (b.kinematic) {
      b.body->setWorldTransform(b.ShapePose(*b.moveTarget));  // Bullet derives the velocity from the move
      if (b.inWorld) world_->updateSingleAabb(b.body.get());
    } else {
      Teleport(b, *b.moveTarget);
    }
    b.moveTarget.reset();
    b.moved = true;
    movedBodies_.push_back(&b);
  }
  bodyQueue_.resize(waiting);
}

void BulletScene::SyncColliders() {
  SortByOrder(colliderQueue_);
  for (ColliderState* queued : colliderQueue_) {
    ColliderState& c = *queued;
    c.syncQueued = false;
    const std::uint64_t version = c.transform->version();
    const bool attached = c.object || c.isPart();
    if (version == c.version && !c.dirty && attached) continue;
    c.version = version;
    c.dirty = false;
    BodyState* owner = FindOwner(*c.collider);
    if (!attached || owner != c.owner || c.trigger != c.collider->isTrigger()) {
      Detach(c);
      Attach(c, owner);
    } else {
      Reshape(c);
    }
  }
  colliderQueue_.clear();
}

void BulletScene::RebuildDirtyShapes() {
  SortByOrder(reshapeQueue_);
  for (BodyState* b : reshapeQueue_) {
    b->reshapeQueued = false;
    if (b->shapeDirty) RebuildShape(*b);
  }
  reshapeQueue_.clear();
}

// In the order the components came, whatever was re-attached since (a collider made a
// trigger after it was added, say): the same scene code builds the same Bullet world.
void BulletScene::AddPending() {
  StableSort(pending_, [](const Pending& a, const Pending& b) { return a.order < b.order; });
  for (const Pending& p : pending_) {
    if (p.body) AddToWorld(*p.body);
    else if (p.collider) AddToWorld(*p.collider);
  }
  pending_.clear();
}

// A body's triggers take its pose, and sleep when it sleeps.
void BulletScene::FollowBodies() {
  for (BodyState* owned : withTriggers_) {
    const btRigidBody& body = *owned->body;
    const int state = body.isActive() ? ACTIVE_TAG : ISLAND_SLEEPING;
    const btTransform objectPose = owned->ObjectPose();
    for (ColliderState* c : owned->triggers) {
      c->object->setWorldTransform(objectPose * c->pose);
      if (c->object->getActivationState() != state) {
        c->object->forceActivationState(state);
        world_->Woke(*c->object);
      }
      if (c->inWorld) world_->updateSingleAabb(c->object.get());
    }
  }
}

void BulletScene::Simulate(float dt) {
  world_->stepSimulation(dt, 1, dt);
  poolPeak_.manifolds = std::max(poolPeak_.manifolds, dispatcher_->getNumManifolds());
  poolPeak_.algorithms = std::max(poolPeak_.algorithms, configuration_->getCollisionAlgorithmPool()->getUsedCount());
}

void BulletScene::SortByDepth() {
  StableSort(byDepth_, [](const BodyState* a, const BodyState* b) { return a->depth < b->depth; });
  for (std::size_t i = 0; i < byDepth_.size(); ++i) byDepth_[i]->depthRank = i;
  depthOrderDirty_ = false;
}

namespace {
bool WrittenFirst(const BodyState* a, const BodyState* b) { return a->depthRank < b->depthRank; }
}  // namespace

bool BulletScene::BodyAbove(const BodyState& b) const {
  for (const Transform* t = b.transform->parent(); t; t = t->parent())
    for (const auto& component : t->gameObject().components())
      if (auto* rb = dynamic_cast<Rigidbody*>(component.get()); rb && rb->state_) return true;
  return false;
}

void BulletScene::RecheckNesting(BodyState& b) {
  const bool under = BodyAbove(b);
  if (under != b.underBody) nested_ += under ? 1 : -1;
  b.underBody = under;
}

// The bodies below `t` (whose body came or goes); those whose Transform is gone are left alone.
void BulletScene::RecheckNestingBelow(const Transform* t, const BodyState* except) {
  for (auto& owned : bodies_)
    if (owned.get() != except && watched_.count(owned->transform) && owned->transform->IsChildOf(*t))
      RecheckNesting(*owned);
}

// Into the write-back list, in write-back order from `from` on (a body found while writing one
// above it goes after it).
void BulletScene::QueueWrite(BodyState& b, std::size_t from) {
  if (b.writeStamp == writeStamp_) return;
  b.writeStamp = writeStamp_;
  writeQueue_.insert(std::upper_bound(writeQueue_.begin() + static_cast<std::ptrdiff_t>(from), writeQueue_.end(), &b,
                                      WrittenFirst),
                     &b);
}

void BulletScene::RecordVersions(BodyState& b) {
  b.version = b.transform->version();
  for (ColliderState* c : b.solids) c->version = c->transform->version();
  for (ColliderState* c : b.triggers) c->version = c->transform->version();
}

// The bodies the step looked at and those placed by move targets; nothing else moved. Parents
// before children: a body under a moving body is written after its parent moved it (its
// Transform tells when the parent's is written), so it keeps the pose Bullet gave it.
void BulletScene::WriteBack() {
  if (depthOrderDirty_) SortByDepth();
  ++writeStamp_;
  writeQueue_.clear();
  auto take = [this](BodyState& b) {
    if (b.writeStamp == writeStamp_) return;
    b.writeStamp = writeStamp_;
    writeQueue_.push_back(&b);
  };
  for (btCollisionObject* o : world_->stepped())
    if (o->getUserIndex() == kLinkBody) take(*static_cast<BodyState*>(o->getUserPointer()));
  for (BodyState* b : movedBodies_) take(*b);
  movedBodies_.clear();
  std::sort(writeQueue_.begin(), writeQueue_.end(), WrittenFirst);
  for (std::size_t next = 0; next < writeQueue_.size(); ++next) {
    BodyState* b = writeQueue_[next];
    if (!b->inWorld) continue;
    Transform& t = *b->transform;
    const bool active = b->body->isActive();
    const bool write = b->kinematic ? b->moved : active || b->activeLastStep || b->moved || t.version() != b->version;
    if (b->activeLastStep && !active) world_->updateSingleAabb(b->body.get());  // fell asleep mid-step
    b->activeLastStep = active;
    b->moved = false;
    if (!write) continue;
    const btTransform pose = b->ObjectPose();
    const std::size_t told = moved_.size();
    t.SetPositionAndRotation(ToEngine(pose.getOrigin()), ToEngine(pose.getRotation()));
    RecordVersions(*b);
    if (nested_ == 0) continue;  // no body below another: nothing else moved with this one
    for (std::size_t i = told; i < moved_.size(); ++i)
      if (auto it = watched_.find(moved_[i]); it != watched_.end())
        for (BodyState* below : it->second.bodies) QueueWrite(*below, next + 1);
  }
  aabbsStale_ = true;
}

const std::vector<PairEvent>& BulletScene::TrackContacts() {
  events_.clear();
  tracker_.Update(*dispatcher_, events_);
  return events_;
}

// ---- lookups and queries -------------------------------------------------------------------

Collider* BulletScene::FindLive(std::uint32_t id) const {
  auto it = byId_.find(id);
  if (it == byId_.end()) return nullptr;
  Collider* c = it->second->collider;
  return c->gameObject().isDestroyed() ? nullptr : c;
}

Bounds BulletScene::BoundsOf(const ColliderState& c) const {
  if (c.isPart()) return WorldBounds(c.dims, c.owner->ObjectPose() * c.pose);
  return WorldBounds(c.dims, c.object ? c.object->getWorldTransform() : c.pose);
}

bool BulletScene::Raycast(Vector3 origin, Vector3 direction, float maxDistance, QueryFilter filter, RaycastHit& hit) {
  const Vector3 dir = direction.normalized();
  if (dir == Vector3::zero || !(maxDistance > 0.0f)) return false;
  const float length = std::min(maxDistance, 1e6f);
  const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
  RayCallback ray(from, to, filter);
  world_->rayTest(from, to, ray);
  ColliderState* c = ray.hitCollider();
  if (!ray.hasHit() || !c) return false;
  hit.point = ToEngine(ray.m_hitPointWorld);
  hit.normal = ToEngine(ray.m_hitNormalWorld).normalized();
  hit.distance = length * ray.m_closestHitFraction;
  hit.collider = c->collider;
  hit.rigidbody = c->owner ? c->owner->rigidbody : nullptr;
  return true;
}

void BulletScene::Overlap(btCollisionShape& shape, const btTransform& pose, QueryFilter filter,
                          std::vector<ColliderState*>& found) {
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(pose);
  OverlapCallback overlap(probe, filter, found);
  world_->contactTest(&probe, overlap);
}

}  // namespace Engine
