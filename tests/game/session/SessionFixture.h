#pragma once
// A game scene in miniature: the save container and the wallet, the settings, the camera rig,
// the gameplay input and the session, over levels and a character written as small templates.
// Tests press on the play field and let game time pass through the frame loop.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/EngineComponents.h"
#include "engine/data/MemoryAssetFiles.h"
#include "engine/data/ResourceStore.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "engine/di/ProjectContext.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/CountingHaptics.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PersistentDataPath.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/TweenTimeline.h"
#include "game/player/PlayerBehaviourFactory.h"
#include "game/player/PlayerComponents.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerSettings.h"
#include "game/player/camera/CameraFollower.h"
#include "shared/common/CameraLinker.h"
#include "game/scales/ScalesComponents.h"
#include "game/scales/ScalesController.h"
#include "game/scales/ScalesSettings.h"
#include "game/track/CoinObject.h"
#include "game/track/PhysicsCoinObject.h"
#include "game/session/IGameAnalytics.h"
#include "game/session/GameController.h"
#include "game/session/GameSavesInstaller.h"
#include "game/track/InputHandler.h"
#include "game/session/LevelContainer.h"
#include "game/session/LevelController.h"
#include "game/session/LevelGenerator.h"
#include "game/session/LevelProgressDataDecorator.h"
#include "game/track/LevelReward.h"
#include "game/session/LevelView.h"
#include "game/session/SessionComponents.h"
#include "game/track/TrackComponents.h"
#include "shared/profile/BaseUserProfileModel.h"
#include "shared/profile/UserProfileInstaller.h"
#include "shared/save/SaveSystemInstaller.h"
#include "shared/save/SaveTestSupport.h"
#include "ui/widgets/CoinWidgetProvider.h"
#include "ui/widgets/FloatingTextGenerator.h"
#include "ui/widgets/WidgetComponents.h"

namespace SessionTest {

// The character: a capsule body with its trigger receiver, feet that look for ground on layer 8,
// hands holding a stick 4 long whose body has its own receiver.
inline const char* kPlayer = R"({
  "tag": "Player",
  "components": [
    {"type": "Rigidbody", "fields": {"mass": 1, "constraints": ["FreezeRotation"]}},
    {"type": "CapsuleCollider", "fields": {"radius": 0.3, "height": 1.8, "center": [0, 0.9, 0]}},
    {"type": "TriggerHandler"},
    {"type": "Animator"},
    {"type": "PlayerAnimationHandler"},
    {"type": "PlayerView", "fields": {
      "animator": "", "playerAnimationHandler": "", "cameraTargetTransform": "CameraTarget",
      "stickMovedPivot": "Hands", "groundChecker": "Feet", "pTriggerHandler": "",
      "sTriggerHandler": "Hands/Stick/Body", "playerRb": "", "stickTransform": "Hands/Stick/Body",
      "stickView": "Hands/Stick", "handTransform": "Hands", "rightPalm": "Palm"}}
  ],
  "children": [
    {"name": "CameraTarget", "position": [0, 1, 0]},
    {"name": "Feet", "position": [0, 0.1, 0], "components": [
      {"type": "GroundChecker", "fields": {"distance": 0.2, "layerMask": 256}}]},
    {"name": "Palm", "position": [0.3, 1, 0]},
    {"name": "Hands", "position": [0, 1, 0], "children": [
      {"name": "Stick", "components": [{"type": "StickView", "fields": {
        "collider": "Hands/Stick/Body", "firstBoneTransform": "Hands/Stick/First",
        "lastBoneTransform": "Hands/Stick/Last", "handBoneTransform": "Hands/Stick/Hand",
        "handBoneMirroredTransform": "Hands/Stick/HandMirrored"}}],
       "children": [
        {"name": "Body", "tag": "PlayerCollisions", "scale": [4, 1, 1], "components": [
          {"type": "BoxCollider", "fields": {"size": [1, 0.1, 0.1]}}, {"type": "TriggerHandler"}]},
        {"name": "First", "position": [-2, 0, 0]},
        {"name": "Last", "position": [2, 0, 0]},
        {"name": "Hand", "position": [0.3, 0, 0]},
        {"name": "HandMirrored", "position": [-0.3, 0, 0]}
      ]}
    ]}
  ]
})";

// A pickup coin worth 2.
inline const char* kCoin = R"({
  "components": [
    {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [1, 1, 0.2]}},
    {"type": "CoinObject", "fields": {"selfCollider": "", "yOffsetFT": 1, "reward": 2}}
  ]
})";

/// Track objects for LevelJson(): a placed coin, a finish zone, a deadly pit, each across the track.
inline std::string Coin(float z) { return R"({"template": "Coin", "position": [0, 1, )" + std::to_string(z) + "]}"; }
inline std::string Zone(const std::string& type, float z) {
  return R"({"name": ")" + type + R"(", "position": [0, 1, )" + std::to_string(z) +
         R"(], "components": [{"type": "BoxCollider", "fields": {"isTrigger": true, "size": [10, 2, 0.5]}},
            {"type": ")" + type + R"(", "fields": {"selfCollider": ")" + type + R"("}}]})";
}

/// A level: a floor on layer 8, the spawn point at the origin, the track objects, and at z = 16
/// the scales with `scaleCoins` listed loose coins lying on them, each worth `coinReward` (with
/// none, one listed coin lies far off the scales).
inline std::string LevelJson(const std::vector<std::string>& track, int scaleCoins = 0, float coinReward = 1.0f) {
  std::string objects;
  for (const std::string& o : track) objects += ", " + o;
  std::string coins, coinList;
  for (int i = 0; i < scaleCoins; ++i) {
    const std::string name = "Coin" + std::to_string(i);
    coins += R"(, {"name": ")" + name + R"(", "position": [)" + std::to_string(-1.5f + 0.5f * static_cast<float>(i)) +
             R"(, 0.5, 0], "components": [{"type": "SphereCollider", "fields": {"radius": 0.2}},
               {"type": "PhysicsCoinObject", "fields": {"reward": )" + std::to_string(coinReward) + "}}]}";
    coinList += std::string(i ? ", " : "") + "\"Scales/" + name + "\"";
  }
  if (scaleCoins == 0) {
    // Scales must list coins; this one lies far off the scales and is never counted.
    coins += R"(, {"name": "Spare", "position": [50, 0.5, 0], "components": [{"type": "SphereCollider", "fields": {"radius": 0.2}},
               {"type": "PhysicsCoinObject", "fields": {"reward": 1}}]})";
    coinList = "\"Scales/Spare\"";
  }
  return R"({
    "components": [{"type": "LevelView", "fields": {"PlayerSpawnPoint": "Spawn", "ScalesController": "Scales"}}],
    "children": [
      {"name": "Floor", "layer": 8, "position": [0, -0.5, 10], "components": [
        {"type": "BoxCollider", "fields": {"size": [12, 1, 40]}}]},
      {"name": "Spawn"},
      {"name": "Scales", "position": [0, 0, 16], "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [4, 22, 4], "center": [0, 10, 0]}},
        {"type": "ScalesController", "fields": {"platform": "Scales/Platform", "arrow": "Scales/Arrow", "boxCollider": "Scales",
                                                "coins": [)" +
         coinList + R"(]}}],
       "children": [{"name": "Platform"}, {"name": "Arrow"})" +
         coins + R"(]})" + objects + R"(
    ]
  })";
}

/// Records the session's call into analytics.
struct RecordingAnalytics : Analytics::IGameAnalytics {
  std::function<void()> onStartLevel;
  int startLevels = 0;
  void StartLevel() override {
    ++startLevels;
    if (onStartLevel) onStartLevel();
  }
};

struct FnInstaller : Engine::Di::Installer {
  explicit FnInstaller(std::function<void(Engine::Di::Container&)> f) : install(std::move(f)) {}
  void InstallBindings(Engine::Di::Container& c) override { install(c); }
  std::function<void(Engine::Di::Container&)> install;
};

class SessionFixture : public ::testing::Test {
 protected:
  SessionFixture() {
    Engine::PersistentDataPath::SetOverride(temp_.Path());
    Engine::Haptics::SetBackEnd(haptics_);
    Engine::Screen::SetSize(1080, 1920);
    Engine::RegisterEngineComponents(components_);
    Game::RegisterTrackComponents(components_);
    Game::RegisterSessionComponents(components_);
    Game::Player::RegisterPlayerComponents(components_);
    Game::Scales::RegisterScalesComponents(components_);
    UI::Widgets::RegisterWidgetComponents(components_);
    Put("templates/Player.json", kPlayer);
    Put("templates/Coin.json", kCoin);
    Put("templates/FloatingText.json", R"({"components": [{"type": "FloatingTextView"}]})");

    levelReward_.RewardData.ItemId = "coins";
    scalesSettings_.MaxMultiplier = 3;
    scalesSettings_.DelayBeforeEnd = 0.5f;
    textSettings_.Lifetime = 0.5f;

    // The camera rig: a root that follows, a holder with the camera.
    Engine::GameObject& rig = Engine::GameObject::Create("CameraRig");
    Engine::GameObject& holder = Engine::GameObject::Create("Holder");
    holder.transform().SetParent(&rig.transform(), false);
    camera_ = &holder.AddComponent<Engine::Camera>();
    linker_ = &holder.AddComponent<Common::CameraLinker>();
    linker_->Camera = camera_;
    follower_ = &rig.AddComponent<Game::Player::CameraFollower>();
    follower_->offsetTransform = &holder.transform();
  }
  ~SessionFixture() override { context_.reset(); }

  /// Writes a designer file (the store reads it afresh).
  void Put(const std::string& file, const std::string& text) {
    files_->Set(file, text);
    store_.Clear();
  }

  /// The level list: templates "Level0", "Level1"..., read from the store when each is built.
  void UseLevels(int count) {
    levels_.Levels.clear();
    for (int i = 0; i < count; ++i) levels_.Levels.emplace_back("Level" + std::to_string(i), store_);
  }

  /// Composes the scene (the session is made on first request, as the screens do).
  void Compose() {
    playerSettings_.PlayerPrefab = {"Player", store_.LoadTemplate("Player")};
    textSettings_.Prefab = {"FloatingText", store_.LoadTemplate("FloatingText")};
    context_ = std::make_unique<Engine::Di::ProjectContext>();
    context_->AddInstaller<QuorlinCommon::SaveSystem::SaveSystemInstaller>();
    context_->AddInstaller<QuorlinCommon::UserProfile::UserProfileInstaller>();
    context_->AddInstaller<Game::Saves::GameSavesInstaller>();
    context_->AddInstaller<FnInstaller>([this](Engine::Di::Container& c) {
      c.Bind<Game::Settings::LevelReward>().FromInstance(levelReward_);
      c.Bind<Game::Settings::InputSettings>().FromInstance(inputSettings_);
      c.Bind<Game::Settings::PlayerSettings>().FromInstance(playerSettings_);
      c.Bind<Game::Settings::ScalesSettings>().FromInstance(scalesSettings_);
      c.Bind<UI::Widgets::FloatingTextSettings>().FromInstance(textSettings_);
      c.Bind<UI::Widgets::CoinWidgetProvider>().AsSingle();
      c.Bind<UI::Widgets::FloatingTextGenerator>().AsSingle();
      c.BindInterfacesAndSelfTo<Game::Common::InputHandler>().AsSingle();
      c.Bind<Game::Data::LevelContainer>().FromInstance(levels_);
      c.Bind<Game::Player::CameraFollower>().FromInstance(*follower_);
      c.Bind<Common::CameraLinker>().FromInstance(*linker_);
      c.Bind<Analytics::IGameAnalytics>().FromInstance(static_cast<Analytics::IGameAnalytics&>(analytics_));
      c.Bind<Game::Level::GameController>().AsSingle();
      c.Bind<Game::Player::Behaviours::PlayerBehaviourFactory>().AsTransient();
      c.Bind<Game::Levels::Generator::LevelGenerator>().AsSingle();
    });
    context_->Start();
    // The UI's coin widget stand-in: every icon arrives at once.
    Resolve<UI::Widgets::CoinWidgetProvider>().OnCoinSpawn.Join(
        [](Engine::Vector3, std::function<void()> arrive) { arrive(); });
  }

  template <typename T>
  T& Resolve() {
    return context_->GetContainer().Resolve<T>();
  }
  Game::Level::GameController& Session() { return Resolve<Game::Level::GameController>(); }
  Game::Saves::Coins::LevelProgressDataDecorator& Progress() {
    return Resolve<Game::Saves::Coins::LevelProgressDataDecorator>();
  }
  QuorlinCommon::UserProfile::BaseUserProfileModel& Profile() {
    return Resolve<QuorlinCommon::UserProfile::BaseUserProfileModel>();
  }
  double Wallet() { return Profile().GetCurrencyCount("coins"); }

  Game::Levels::LevelController& Level() { return *Session().levelController(); }
  /// The template the level on the track was built from.
  std::string LevelName() { return Level().levelView()->gameObject().name(); }
  Game::Player::Controllers::PlayerController& Player() { return *Level().playerController(); }
  Engine::GameObject& Character() { return Player().View()->gameObject(); }
  Game::Scales::ScalesController& Scales() { return *Level().levelView()->ScalesController; }

  /// One frame of the pointer going down and up again at `x` pixels.
  void Press(float x = 540.0f) {
    Engine::Input::SetFrame({true, true, false, {x, 900.0f}});
    Simulate(0.02f);
    Engine::Input::SetFrame({false, false, true, {x, 900.0f}});
    Simulate(0.02f);
    Engine::Input::SetFrame({});
  }

  /// Runs the frame loop for `seconds` of game time in frames of one fixed step each.
  void Simulate(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds / 0.02f));
    for (int i = 0; i < frames; ++i) runtime_.loop().Frame(0.02);
  }

  /// Runs frames until `done` holds, for at most `maxSeconds`; false when it never did.
  bool SimulateUntil(const std::function<bool()>& done, float maxSeconds) {
    for (float t = 0.0f; t < maxSeconds; t += 0.02f) {
      if (done()) return true;
      runtime_.loop().Frame(0.02);
    }
    return done();
  }

  Engine::Runtime runtime_;
  SaveTestSupport::TempFolder temp_;
  std::shared_ptr<Engine::CountingHaptics> haptics_ = std::make_shared<Engine::CountingHaptics>();
  Engine::ComponentRegistry components_;
  std::shared_ptr<Engine::MemoryAssetFiles> files_ = std::make_shared<Engine::MemoryAssetFiles>();
  Engine::ResourceStore store_{components_, files_};
  Game::Settings::LevelReward levelReward_;
  Game::Settings::InputSettings inputSettings_;
  Game::Settings::PlayerSettings playerSettings_;
  Game::Settings::ScalesSettings scalesSettings_;
  UI::Widgets::FloatingTextSettings textSettings_;
  Game::Data::LevelContainer levels_;
  RecordingAnalytics analytics_;
  Engine::Camera* camera_ = nullptr;
  Common::CameraLinker* linker_ = nullptr;
  Game::Player::CameraFollower* follower_ = nullptr;
  std::unique_ptr<Engine::Di::ProjectContext> context_;
};

}  // namespace SessionTest
