/*
 * Runs the same scene directly on Bullet's objects and counts the runner's trigger enters by hand.
 * The constructor fills the world with statics, coins and the runner; each Step eases the
 * velocity, advances the world and then compares the contacts with those of the step before.
 * Bullet holds only raw pointers to shapes and objects, so this class owns them all and takes the
 * objects out of the world before they are freed. A static's index in statics_ ties together its
 * user index, its contact keys and its flag in entered_.
 */
#include "physics/RawReferenceScene.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

namespace ReferenceScene {
namespace {

// Broadphase groups: statics meet bodies only, triggers meet bodies only.
constexpr int kStatic = 1, kTrigger = 2, kBody = 4;

btVector3 Bt(Engine::Vector3 v) { return btVector3(v.x, v.y, v.z); }

}  // namespace

RawScene::RawScene(int scale, Field field)
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
  world_->setForceUpdateAllAabbs(false);
  world_->setGravity(btVector3(0.0f, -9.81f, 0.0f));
  for (const Box& b : Floors(scale)) AddStatic(b, false);
  for (const Box& b : Barriers(scale)) AddStatic(b, false);
  for (const Box& b : Walls(scale)) AddStatic(b, true);
  for (const Box& b : Pickups(scale)) AddStatic(b, true);
  // Sized once the statics are all in, giving each user index a slot.
  entered_.assign(statics_.size(), false);

  // Bullet takes half extents here, with the axis along y: a height of 0.1 becomes 0.05.
  auto coin = std::make_unique<btCylinderShape>(btVector3(kCoinRadius, kCoinHeight * 0.5f, kCoinRadius));
  btVector3 coinInertia;
  coin->calculateLocalInertia(kCoinMass, coinInertia);
  for (const Engine::Vector3& at : Coins(scale, field)) {
    btRigidBody::btRigidBodyConstructionInfo info(kCoinMass, nullptr, coin.get(), coinInertia);
    info.m_startWorldTransform.setOrigin(Bt(at));
    info.m_friction = kSolidFriction;
    info.m_restitution = 0.0f;
    coins_.push_back(std::make_unique<btRigidBody>(info));
    world_->addRigidBody(coins_.back().get(), kBody, kStatic | kTrigger | kBody);
  }
  // Every coin shares this one shape. Moving the unique_ptr leaves the shape's address unchanged,
  // so the bodies' raw pointers stay valid.
  shapes_.push_back(std::move(coin));

  // Bullet's capsule height runs between the two sphere centres: 1.8 - 2 * 0.3 = 1.2.
  auto capsule = std::make_unique<btCapsuleShape>(kRunnerRadius, kRunnerHeight - 2.0f * kRunnerRadius);
  auto sweeper = std::make_unique<btBoxShape>(Bt(kSweeperSize * 0.5f));
  auto compound = std::make_unique<btCompoundShape>();
  // The order matters: the capsule becomes child 0 and the sweeper child 1, the numbers
  // CountEnters packs into its keys.
  compound->addChildShape(btTransform::getIdentity(), capsule.get());
  compound->addChildShape(btTransform(btQuaternion::getIdentity(), Bt(kSweeperOffset)), sweeper.get());
  btVector3 inertia;
  compound->calculateLocalInertia(kRunnerMass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(kRunnerMass, nullptr, compound.get(), inertia);
  info.m_startWorldTransform.setOrigin(Bt(kRunnerStart));
  info.m_friction = kRunnerFriction;
  info.m_restitution = 0.0f;
  runner_ = std::make_unique<btRigidBody>(info);
  runner_->setAngularFactor(0.0f);
  runner_->setActivationState(DISABLE_DEACTIVATION);
  world_->addRigidBody(runner_.get(), kBody, kStatic | kTrigger | kBody);
  shapes_.push_back(std::move(capsule));
  shapes_.push_back(std::move(sweeper));
  shapes_.push_back(std::move(compound));
}

// Members are destroyed in reverse order, so the bodies and statics go before world_. Without
// these removals the world's destructor would reach freed objects.
RawScene::~RawScene() {
  world_->removeRigidBody(runner_.get());
  for (auto& c : coins_) world_->removeRigidBody(c.get());
  for (auto& s : statics_) world_->removeCollisionObject(s.get());
}

void RawScene::AddStatic(const Box& box, bool trigger) {
  auto shape = std::make_unique<btBoxShape>(Bt(box.size * 0.5f));
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(shape.get());
  object->setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(box.center)));
  // Without contact response a trigger still gets contact points but pushes nothing; CountEnters
  // tells triggers by this flag.
  object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                            (trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
  object->setFriction(kSolidFriction);
  object->setRestitution(0.0f);
  // Taken before the push_back below, so it equals the object's own index in statics_.
  object->setUserIndex(static_cast<int>(statics_.size()));
  world_->addCollisionObject(object.get(), trigger ? kTrigger : kStatic, kBody);
  object->setActivationState(ISLAND_SLEEPING);  // as Bullet does for static rigid bodies
  shapes_.push_back(std::move(shape));
  statics_.push_back(std::move(object));
}

void RawScene::Step() {
  const btVector3& v = runner_->getLinearVelocity();
  const Engine::Vector3 eased = Ease({v.x(), v.y(), v.z()});
  runner_->setLinearVelocity(Bt(eased));
  // The elapsed time equals the fixed step, so a call runs one substep, and the return value adds
  // the substeps run.
  steps_ += world_->stepSimulation(kStep, 1, kStep);
  CountEnters();
}

void RawScene::CountEnters() {
  now_.clear();
  for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
    const btPersistentManifold& m = *dispatcher_->getManifoldByIndexInternal(i);
    if (m.getNumContacts() == 0) continue;
    const bool runnerFirst = m.getBody0() == runner_.get();
    const btCollisionObject* other = runnerFirst ? m.getBody1() : m.getBody0();
    // When neither body is the runner, other is meaningless, and this drops the manifold before it
    // is used.
    if (!runnerFirst && m.getBody1() != runner_.get()) continue;
    if (other->hasContactResponse()) continue;  // triggers only
    int deepest = 0;
    for (int p = 1; p < m.getNumContacts(); ++p)
      if (m.getContactPoint(p).getDistance() < m.getContactPoint(deepest).getDistance()) deepest = p;
    const btManifoldPoint& pt = m.getContactPoint(deepest);
    const int child = runnerFirst ? pt.m_index0 : pt.m_index1;
    // The low bit is the child, the rest the trigger's index. At scale 1 the floor is 0 and the
    // barriers 1 to 40, so the wall with k = 4 is 45: the sweeper touching it gives 45 * 2 + 1 =
    // 91, and 91 >> 1 gives 45 back.
    const std::uint64_t key = (static_cast<std::uint64_t>(other->getUserIndex()) << 1) | static_cast<unsigned>(child);
    // A new pair must actually touch, while one already in touching_ survives a small gap, so
    // jitter around zero distance doesn't count as repeated enters.
    if (pt.getDistance() > 0.0f && !std::binary_search(touching_.begin(), touching_.end(), key)) continue;
    now_.push_back(key);
  }
  // Sorting serves both unique here and the binary searches in touching_ on the next step.
  std::sort(now_.begin(), now_.end());
  now_.erase(std::unique(now_.begin(), now_.end()), now_.end());
  for (std::uint64_t key : now_) {
    if (std::binary_search(touching_.begin(), touching_.end(), key)) continue;
    ++enters_;
    entered_[key >> 1] = true;
  }
  touching_.swap(now_);
}

Result RawScene::Finish() const {
  Result r;
  r.steps = steps_;
  r.runnerZ = runner_->getWorldTransform().getOrigin().z();
  r.runnerEnters = enters_;
  r.triggersEntered = static_cast<int>(std::count(entered_.begin(), entered_.end(), true));
  r.lowestCoinY = coins_.front()->getWorldTransform().getOrigin().y();
  for (const auto& c : coins_) {
    const btVector3& at = c->getWorldTransform().getOrigin();
    r.lowestCoinY = std::min(r.lowestCoinY, at.y());
    r.coinSum += static_cast<double>(at.x()) + at.y() + at.z();
  }
  return r;
}

}  // namespace ReferenceScene
