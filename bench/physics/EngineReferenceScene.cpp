/*
 * Builds the reference scene out of game objects, colliders and bodies, runs it and reads off its
 * outcome. The constructor fills one runtime with the whole scene; Step hands that runtime's loop
 * one frame, in which the runner's components ease its velocity and record triggers; Finish
 * gathers the result. The coins, the runner and the counter are held as plain pointers into the
 * runtime's scene, so they are usable only while runtime_ lives.
 */
#include "physics/EngineReferenceScene.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

using namespace Engine;

namespace ReferenceScene {

// On the runner's object: hears the enters of its capsule and, through the body, its sweeper.
struct EnterCounter : Component, PhysicsListener {
  int enters = 0;
  // Holds identities: a trigger met by both capsule and sweeper, or met again later, raises enters
  // each time but stays one entry here.
  std::set<const Collider*> triggers;
  void OnTriggerEnter(Collider& other) override {
    ++enters;
    triggers.insert(&other);
  }
};

namespace {

struct RunnerDriver : Component {
  Rigidbody* body = nullptr;
  void Awake() override { body = GetComponent<Rigidbody>(); }
  // Ease leaves y alone, so the speed gained from gravity is kept. From rest, the first tick gives
  // z = 5 / 30, about 0.17 m/s.
  void FixedUpdate() override { body->SetVelocity(Ease(body->velocity())); }
};

GameObject& Place(Scene& scene, const std::string& name, Vector3 at) {
  GameObject& go = scene.CreateGameObject(name);
  go.transform().SetPosition(at);
  return go;
}

void AddBox(Scene& scene, const std::string& name, const Box& box, bool trigger) {
  GameObject& go = Place(scene, name, box.center);
  auto& collider = go.AddComponent<BoxCollider>(box.size);
  collider.SetTrigger(trigger);
  collider.SetMaterial({kSolidFriction, 0.0f});
}

}  // namespace

EngineScene::EngineScene(int scale, Field field) : runtime_(std::make_unique<Runtime>()) {
  Scene& scene = runtime_->scenes().CreateScene("Reference");
  for (const Box& ground : Floors(scale)) {
    GameObject& floor = Place(scene, "Floor", ground.center);
    floor.SetLayer(kGroundLayer);
    floor.AddComponent<BoxCollider>(ground.size).SetMaterial({kSolidFriction, 0.0f});
  }
  for (const Box& b : Barriers(scale)) AddBox(scene, "Barrier", b, false);
  for (const Box& b : Walls(scale)) AddBox(scene, "Wall", b, true);
  for (const Box& b : Pickups(scale)) AddBox(scene, "Pickup", b, true);
  for (const Vector3& at : Coins(scale, field)) {
    GameObject& coin = Place(scene, "Coin", at);
    auto& body = coin.AddComponent<Rigidbody>();
    body.SetMass(kCoinMass);
    body.SetAngularDrag(0.0f);
    coin.AddComponent<CylinderCollider>(kCoinRadius, kCoinHeight).SetMaterial({kSolidFriction, 0.0f});
    coins_.push_back(&coin.transform());
  }
  GameObject& runner = Place(scene, "Runner", kRunnerStart);
  auto& body = runner.AddComponent<Rigidbody>();
  body.SetMass(kRunnerMass);
  body.SetAngularDrag(0.0f);
  body.SetConstraints(RigidbodyConstraints::FreezeRotation);
  body.SetCanSleep(false);
  runner.AddComponent<CapsuleCollider>(kRunnerRadius, kRunnerHeight).SetMaterial({kRunnerFriction, 0.0f});
  GameObject& sweeper = scene.CreateGameObject("Sweeper");
  sweeper.transform().SetParent(&runner.transform(), false);
  // The sweeper gets no body of its own and moves with the runner. Its centre starts at y = 0.9 -
  // 0.8 = 0.1, so the bar spans 0.05 to 0.15 and meets coins lying at 0 to 0.1.
  sweeper.transform().SetLocalPosition(kSweeperOffset);
  sweeper.AddComponent<BoxCollider>(kSweeperSize).SetMaterial({kRunnerFriction, 0.0f});
  runner.AddComponent<RunnerDriver>();
  counter_ = &runner.AddComponent<EnterCounter>();
  runner_ = &runner.transform();
}

EngineScene::~EngineScene() = default;

void EngineScene::Step() { runtime_->loop().Frame(kFrameSeconds); }

Result EngineScene::Finish() const {
  Result r;
  r.steps = runtime_->Module<PhysicsWorld>().stepCount();
  r.runnerZ = runner_->position().z;
  r.runnerEnters = counter_->enters;
  r.triggersEntered = static_cast<int>(counter_->triggers.size());
  // Seeds the minimum, so the scene needs at least one coin; starting from Result's 0 would hide
  // any lowest height above the floor.
  r.lowestCoinY = coins_.front()->position().y;
  for (const Transform* c : coins_) {
    r.lowestCoinY = std::min(r.lowestCoinY, c->position().y);
    // The cast comes first, so the additions run in double.
    r.coinSum += static_cast<double>(c->position().x) + c->position().y + c->position().z;
  }
  return r;
}

}  // namespace ReferenceScene
