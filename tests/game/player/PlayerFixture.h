#pragma once
// The character on a small track, built from code and from a character template held in memory,
// driven through the frame loop: Frame()/Simulate(seconds) in frames of one physics step,
// Press()/Drag(pixels) through Engine::Input, Touch(kind) as a level object reports a touch.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "shared/common/VibrationDecorator.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/DelayScheduler.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/EngineComponents.h"
#include "engine/data/MemoryAssetFiles.h"
#include "engine/data/ResourceStore.h"
#include "engine/di/Context.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/CountingHaptics.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenTimeline.h"
#include "game/player/GroundChecker.h"
#include "game/player/PlayerBehaviourFactory.h"
#include "game/player/PlayerComponents.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerSettings.h"
#include "game/player/PlayerView.h"
#include "game/player/StickController.h"
#include "game/player/StickView.h"
#include "game/player/camera/CameraFollower.h"
#include "game/track/InputHandler.h"
#include "game/track/InputSettings.h"
#include "game/track/TrackComponents.h"
#include "game/track/TriggerHandler.h"

namespace PlayerTest {

using namespace Engine;
using Game::Enums::PlayerBehaviourType;
using Game::Enums::TriggerType;
using Game::Player::CameraFollower;
using Game::Player::Controllers::PlayerController;
using Game::Player::Controllers::StickController;
using Game::Player::Views::PlayerView;
using Game::Player::Views::StickView;

inline constexpr int kGround = 8;

// The character's animations: one state per trigger; the landing clip ends with the event that
// hands the vault back to running.
inline const char* kPlayerAnimations = R"({
  "name": "Player",
  "parameters": [
    {"name": "Idle", "type": "trigger"}, {"name": "Run", "type": "trigger"},
    {"name": "Freehang", "type": "trigger"}, {"name": "Death", "type": "trigger"},
    {"name": "FallingDeath", "type": "trigger"}, {"name": "JumpWithStick", "type": "trigger"},
    {"name": "RunWithStick", "type": "trigger"}, {"name": "OutJumpWithStick", "type": "trigger"},
    {"name": "RunBlend", "type": "float", "default": 0.5}
  ],
  "states": [
    {"name": "Idle"}, {"name": "Run"}, {"name": "Freehang"}, {"name": "Death"}, {"name": "FallingDeath"},
    {"name": "JumpWithStick"}, {"name": "RunWithStick"}, {"name": "OutJumpWithStick", "clip": "Land"}
  ],
  "transitions": [
    {"from": "*", "to": "Idle", "trigger": "Idle"}, {"from": "*", "to": "Run", "trigger": "Run"},
    {"from": "*", "to": "Freehang", "trigger": "Freehang"}, {"from": "*", "to": "Death", "trigger": "Death"},
    {"from": "*", "to": "FallingDeath", "trigger": "FallingDeath"},
    {"from": "*", "to": "JumpWithStick", "trigger": "JumpWithStick"},
    {"from": "*", "to": "RunWithStick", "trigger": "RunWithStick"},
    {"from": "*", "to": "OutJumpWithStick", "trigger": "OutJumpWithStick"}
  ],
  "clips": [{"name": "Land", "length": 0.3, "events": [{"time": 0.9, "function": "OnJumpStickEnd"}]}]
})";

inline const char* kStickAnimations = R"({
  "name": "Stick",
  "parameters": [{"name": "shake", "type": "trigger"}],
  "states": [{"name": "Still"}, {"name": "Shake"}],
  "transitions": [{"from": "*", "to": "Shake", "trigger": "shake"}]
})";

// The character: root at the feet, a frictionless capsule body, the stick 4 long across the
// hands at (0, 1, 0.3); its bones are the ends of the stick body (first = -x end) and its
// middle (hand bone).
inline const char* kPlayerTemplate = R"({
  "name": "Player", "tag": "Player",
  "components": [
    {"type": "PlayerView", "fields": {
      "animator": "Model", "playerAnimationHandler": "Model", "cameraTargetTransform": "CameraTarget",
      "stickMovedPivot": "Pivot", "groundChecker": "Feet", "pTriggerHandler": "",
      "sTriggerHandler": "Hand/Stick/Body", "playerRb": "", "stickTransform": "Hand/Stick/Body",
      "stickView": "Hand/Stick", "handTransform": "Hand", "rightPalm": "RightPalm"}},
    {"type": "Rigidbody", "fields": {"constraints": ["FreezeRotation"], "canSleep": false}},
    {"type": "CapsuleCollider", "fields": {"radius": 0.3, "height": 1.8, "center": [0, 0.9, 0], "friction": 0}},
    {"type": "TriggerHandler"}
  ],
  "children": [
    {"name": "Feet", "position": [0, 0.05, 0],
     "components": [{"type": "GroundChecker", "fields": {"distance": 0.15, "layerMask": 256}}]},
    {"name": "CameraTarget", "position": [0, 1, 0]},
    {"name": "Pivot", "position": [0, 1, 0.3]},
    {"name": "Model", "components": [
      {"type": "Animator", "fields": {"controller": "Player"}}, {"type": "PlayerAnimationHandler"}]},
    {"name": "Hand", "position": [0, 1, 0.3], "children": [
      {"name": "Stick", "components": [
        {"type": "StickView", "fields": {"animator": "Hand/Stick", "firstBoneTransform": "Hand/Stick/Body/First",
          "lastBoneTransform": "Hand/Stick/Body/Last", "handBoneTransform": "Hand/Stick/HandBone",
          "handBoneMirroredTransform": "Hand/Stick/HandBoneMirrored", "collider": "Hand/Stick/Body"}},
        {"type": "Animator", "fields": {"controller": "Stick"}}],
       "children": [
        {"name": "Body", "tag": "PlayerCollisions", "scale": [4, 1, 1], "components": [
          {"type": "BoxCollider", "fields": {"size": [1, 0.1, 0.1], "friction": 0}}, {"type": "TriggerHandler"}],
         "children": [{"name": "First", "position": [-0.5, 0, 0]}, {"name": "Last", "position": [0.5, 0, 0]}]},
        {"name": "HandBone"}, {"name": "HandBoneMirrored"}]}]},
    {"name": "RightPalm", "position": [0, 1, 0.3]}
  ]
})";

// A piece of cut stick: as thick as the stick, one unit long before it is scaled.
inline const char* kDropStickTemplate = R"({
  "name": "DropStick", "components": [{"type": "BoxCollider", "fields": {"size": [1, 0.1, 0.1]}}]
})";

struct PlayerFixture : ::testing::Test {
  std::shared_ptr<SimulatedClock> clock = std::make_shared<SimulatedClock>();
  Runtime runtime;
  PhysicsWorld& world = runtime.Module<PhysicsWorld>();
  AnimatorSystem& animators = runtime.Module<AnimatorSystem>();
  TweenTimeline& tweens = TweenTimeline::Current();
  ComponentRegistry components;
  std::shared_ptr<MemoryAssetFiles> files = std::make_shared<MemoryAssetFiles>();
  ResourceStore store{components, files};
  std::shared_ptr<CountingHaptics> haptics = std::make_shared<CountingHaptics>();

  Game::Settings::PlayerSettings settings;
  Game::Settings::InputSettings inputSettings;
  CameraFollower* camera = nullptr;
  GameObject* spawn = nullptr;
  std::unique_ptr<Di::Context> context;
  std::unique_ptr<PlayerController> player;
  PointerFrame pointer;  // what the finger does in the next frame

  struct Bindings final : Di::Installer {
    explicit Bindings(PlayerFixture& f) : fixture(f) {}
    void InstallBindings(Di::Container& c) override {
      c.Bind<Game::Settings::PlayerSettings>().FromInstance(fixture.settings);
      c.Bind<Game::Settings::InputSettings>().FromInstance(fixture.inputSettings);
      c.BindInterfacesAndSelfTo<Game::Common::InputHandler>().AsSingle();
      c.Bind<CameraFollower>().FromInstance(*fixture.camera);
      c.Bind<Game::Player::Behaviours::PlayerBehaviourFactory>().AsTransient();
    }
    PlayerFixture& fixture;
  };

  PlayerFixture() {
    runtime.loop().SetSimulatedClock(clock);
    Haptics::SetBackEnd(haptics);

    RegisterEngineComponents(components);
    Game::Player::RegisterPlayerComponents(components);
    Game::RegisterTrackComponents(components);
    files->Set("animations/Player.json", kPlayerAnimations);
    files->Set("animations/Stick.json", kStickAnimations);
    files->Set("templates/Player.json", kPlayerTemplate);
    files->Set("templates/DropStick.json", kDropStickTemplate);
    settings.PlayerPrefab = AssetRef<const TemplateDef>("Player", store.LoadTemplate("Player"));
    settings.DropStickPref = AssetRef<const TemplateDef>("DropStick", store.LoadTemplate("DropStick"));

    GameObject& rig = CreateObject("CameraRig", Vector3::zero);
    rig.SetActive(false);  // the rig saves its designer offset when it wakes
    GameObject& holder = CreateObject("Holder", Vector3::zero);
    holder.transform().SetParent(&rig.transform(), false);
    camera = &rig.AddComponent<CameraFollower>();
    camera->offset = Vector3(0.0f, 3.0f, -6.0f);
    camera->angle = Vector3(20.0f, 0.0f, 0.0f);
    camera->offsetTransform = Handle<Transform>(holder.transform());
    rig.SetActive(true);

    spawn = &CreateObject("Spawn", Vector3::zero);
    context = std::make_unique<Di::Context>();
    context->AddInstaller<Bindings>(*this);
    context->Start();
  }

  ~PlayerFixture() override {
    if (player) {
      container().Ticks().Remove(*player);
      player->DestroyPlayer();
      player.reset();
    }
    context.reset();
  }

  Di::Container& container() { return context->GetContainer(); }

  GameObject& CreateObject(const std::string& name, Vector3 position) {
    GameObject& go = runtime.scenes().ActiveOrDefault().CreateGameObject(name);
    go.transform().SetPosition(position);
    return go;
  }

  /// A static box; on the ground layer when `ground`.
  BoxCollider& CreateBox(const std::string& name, Vector3 centre, Vector3 size, bool ground = false) {
    GameObject& go = CreateObject(name, centre);
    if (ground) go.SetLayer(kGround);
    return go.AddComponent<BoxCollider>(size);
  }
  /// Ground whose top is at y = 0, from z = `fromZ` to `toZ`, 20 wide.
  BoxCollider& CreateFloor(float fromZ = -10.0f, float toZ = 40.0f) {
    return CreateBox("Floor", {0.0f, -0.5f, (fromZ + toZ) / 2.0f}, {20.0f, 1.0f, toZ - fromZ}, true);
  }
  /// A trigger volume that a level object would own (its collider is what reports name).
  BoxCollider& CreateTrigger(const std::string& name, Vector3 centre, Vector3 size) {
    BoxCollider& box = CreateBox(name, centre, size);
    box.SetTrigger(true);
    return box;
  }

  /// The character standing idle at `at`, on the tick lists, with the camera on it.
  PlayerView& Spawn(Vector3 at = Vector3::zero) {
    spawn->transform().SetPosition(at);
    if (player) container().Ticks().Remove(*player);  // a test may spawn a second character
    player = container().Instantiate<PlayerController>();
    container().Ticks().Add(*player);
    player->SpawnPlayer(spawn->transform());
    return *player->View();
  }
  PlayerView& view() { return *player->View(); }
  StickController& stick() { return *player->Stick(); }
  PlayerBehaviourType state() const { return player->CurrentBehaviourType(); }
  Vector3 position() { return view().PlayerRb().transform().position(); }
  Animator& stickAnimator() { return *view().StickView().gameObject().GetComponent<Animator>(); }

  /// What a level object does when the body (or the stick) enters it.
  void Touch(Collider& other, TriggerType kind) { view().PTriggerHandler().Trigger(other, kind); }
  void TouchStick(Collider& other, TriggerType kind) { view().STriggerHandler().Trigger(other, kind); }
  /// Takes the ground away from (or gives it back to) the ground checker, whatever lies below.
  void SetGroundVisible(bool visible) { view().GroundChecker().layerMask = visible ? LayerMask(256) : LayerMask(0); }

  /// One frame of one physics step (0.02 s of game and real time).
  void Frame() {
    Input::SetFrame(pointer);
    runtime.loop().Frame(0.02);
    pointer.wentDown = false;
    pointer.wentUp = false;
  }
  void Simulate(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds / 0.02f));
    for (int i = 0; i < frames; ++i) Frame();
  }
  /// The finger goes down in the next frame and stays down.
  void Press() {
    pointer.wentDown = true;
    pointer.held = true;
  }
  void Release() {
    pointer.held = false;
    pointer.wentUp = true;
  }
  /// The held finger is `pixels` further right in the next frame.
  void Drag(float pixels) { pointer.position.x += pixels; }
};

inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what = {}) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

}  // namespace PlayerTest
