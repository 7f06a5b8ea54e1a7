// The eight-way movement model on a real body: where it goes before any touch, how a drag turns
// it, what Stop keeps, and a heading of zero length.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "shared/input/EightMovementModel.h"
#include "shared/input/MovementModelsFactory.h"
#include "shared/input/TouchPushPlayerInput.h"

namespace {

using Engine::Quaternion;
using Engine::Touch;
using Engine::TouchPhase;
using Engine::Vector2;
using Engine::Vector3;
using QuorlinCommon::Input::EightMovementModel;
using QuorlinCommon::Input::IPlayerInput;
using QuorlinCommon::Input::MovementModelsFactory;
using QuorlinCommon::Input::MovementSettings;
using QuorlinCommon::Input::PlayerInputSettings;
using QuorlinCommon::Input::TouchPushPlayerInput;

constexpr float kStep = 0.02f;  // one physics step per frame

// A kinematic block on a runtime with physics, its model built by the factory over a container
// that holds the touch input and the settings.
class MovementModel : public ::testing::Test {
 protected:
  MovementModel() {
    Engine::Screen::SetSize(1000, 1000);
    settings->constantForce = Vector3::zero;
    settings->inputSensitivity = 10.0f;
    settings->maxSpeed = 100.0f;
    settings->drag = 0.5f;  // with the curve at 1 the speed settles at the input's length
    settings->speedDamping = Engine::AnimationCurve({{0.0f, 1.0f}, {1.0f, 1.0f}});
    settings->rotationSpeed = 25.0f;  // half-way towards the input in one 0.02 s update
    input->Inject(std::make_shared<PlayerInputSettings>());
    container.Bind<IPlayerInput>().FromInstance(std::static_pointer_cast<IPlayerInput>(input));
    container.Bind<MovementSettings>().FromInstance(settings);
    container.Bind<MovementModelsFactory>().AsSingle();
    block.AddComponent<Engine::BoxCollider>();
    body = &block.AddComponent<Engine::Rigidbody>();
    body->SetKinematic(true);
    body->SetUseGravity(false);
  }

  EightMovementModel& Build() {
    model = container.Resolve<MovementModelsFactory>().Build<EightMovementModel>(*body);
    return static_cast<EightMovementModel&>(*model);
  }

  // `frames` frames of the model's update, the touches and the physics step.
  void Play(int frames, std::vector<Touch> touches = {}) {
    for (int i = 0; i < frames; ++i) {
      Engine::Input::SetFrame({}, touches);
      input->Tick();
      model->Update(kStep);
      runtime.loop().Frame(kStep);
    }
  }

  Vector3 Forward() const { return body->rotation() * Vector3::forward; }

  Engine::Runtime runtime;
  Engine::PhysicsWorld& world = runtime.Module<Engine::PhysicsWorld>();
  Engine::GameObject& block = runtime.scenes().ActiveOrDefault().CreateGameObject("Block");
  Engine::Rigidbody* body = nullptr;
  std::shared_ptr<TouchPushPlayerInput> input = std::make_shared<TouchPushPlayerInput>();
  std::shared_ptr<MovementSettings> settings = std::make_shared<MovementSettings>();
  Engine::Di::Container container;
  std::unique_ptr<QuorlinCommon::Input::IMovementModel> model;
};

void ExpectNear(Vector3 got, Vector3 want, float tolerance = 1e-3f) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
  EXPECT_NEAR(got.z, want.z, tolerance);
}

TEST_F(MovementModel, BeforeAnyTouchTheBlockHeadsAlongTheWorldsForward) {
  Build().Start();
  Play(50);
  const Vector3 p = body->position();
  EXPECT_GT(p.z, 0.5f) << "a second at the speed of the forward input, 1 unit per second";
  EXPECT_NEAR(p.x, 0.0f, 1e-4f);
  ExpectNear(Forward(), Vector3::forward);
}

TEST_F(MovementModel, ADragSetsTheInputFromTheScreensXAndTurnsTheBlockTowardsWorldX) {
  EightMovementModel& eight = Build();
  eight.Start();
  Play(1, {Touch{0, TouchPhase::Began, {500, 500}, {}}});
  Play(1, {Touch{0, TouchPhase::Moved, {520, 500}, {}}});  // 0.02 of the width
  ExpectNear(eight.InputValue(), {0.2f, 0.0f, 0.0f}, 1e-5f);
  Play(30, {Touch{0, TouchPhase::Stationary, {520, 500}, {}}});  // a finger held still keeps the input
  ExpectNear(eight.Dir(), {1.0f, 0.0f, 0.0f});
  ExpectNear(Forward(), {1.0f, 0.0f, 0.0f});
  EXPECT_GT(body->position().x, 0.05f);
  Play(1, {Touch{0, TouchPhase::Ended, {520, 500}, {}}});
  ExpectNear(eight.InputValue(), settings->constantForce, 0.0f);
}

TEST_F(MovementModel, AfterStopDragsNoLongerSteerButTheBlockGoesOnWithTheLastInput) {
  EightMovementModel& eight = Build();
  eight.Start();
  Play(1, {Touch{0, TouchPhase::Began, {500, 500}, {}}});
  Play(1, {Touch{0, TouchPhase::Moved, {500, 550}, {}}});  // 0.05 of the height: world z
  eight.Stop();
  Play(1, {Touch{0, TouchPhase::Moved, {600, 550}, {}}});
  Play(1, {Touch{0, TouchPhase::Ended, {600, 550}, {}}});
  ExpectNear(eight.InputValue(), {0.0f, 0.0f, 0.5f}, 1e-5f);
  const float z = body->position().z;
  Play(20);
  EXPECT_GT(body->position().z, z + 0.1f);
}

// A heading of zero length has no direction to look along: the block keeps the rotation it had
// (looking along nothing would give a made-up rotation, or not-a-number).
TEST_F(MovementModel, AHeadingOfZeroLengthKeepsTheBlocksRotation) {
  struct Case {
    const char* name;
    Quaternion start;                 // the block's rotation before the model moves it
    std::vector<Vector2> drags;       // one per update before the zero heading
    Vector2 against;                  // the drag that brings the heading to zero
    Vector3 facing;                   // where the block must still face
  };
  const std::vector<Case> cases = {
      {"no input at all: lifted before the first update, with no constant force", Quaternion::Euler(0, 90, 0), {},
       {0, 0}, {1, 0, 0}},
      {"an input straight against the heading, half-way in one update", Quaternion::identity, {{0.1f, 0.0f}},
       {-0.1f, 0.0f}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    block.transform().SetRotation(c.start);
    block.transform().SetPosition(Vector3::zero);
    runtime.loop().Frame(kStep);
    EightMovementModel& eight = Build();
    for (Vector2 drag : c.drags) {
      eight.OnInputDrag(drag);
      eight.Update(kStep);
      runtime.loop().Frame(kStep);
    }
    if (c.against.x == 0 && c.against.y == 0)
      eight.OnInputFinished();
    else
      eight.OnInputDrag(c.against);
    eight.Update(kStep);
    runtime.loop().Frame(kStep);
    EXPECT_EQ(eight.Dir().sqrMagnitude(), 0.0f) << "the case must reach a zero heading";
    const Quaternion r = body->rotation();
    EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.z) && std::isfinite(r.w));
    ExpectNear(Forward(), c.facing);
    const Vector3 p = body->position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  }
}

}  // namespace
