#pragma once
// Test types and a fixture for the designer-data tests: a store over files held in memory, with
// a few components, records and installers registered the way the game registers its own.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/DataFaultOf.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/DataError.h"
#include "engine/data/InstallerRegistry.h"
#include "engine/data/MemoryAssetFiles.h"
#include "engine/data/ResourceStore.h"
#include "engine/di/Container.h"
#include "engine/di/IInitializable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace DataTest {

using namespace Engine;

enum class Mode { Walk, Slide, JumpUsingStick };
constexpr auto EnumNames(Mode) {
  return std::to_array<EnumName<Mode>>(
      {{Mode::Walk, "Walk"}, {Mode::Slide, "Slide"}, {Mode::JumpUsingStick, "JumpUsingStick"}});
}

struct Reward {
  std::string ItemId;
  int Count = 0;
  static void Describe(Fields<Reward>& f) { f.Field("ItemId", &Reward::ItemId).Field("Count", &Reward::Count); }
};

// A settings record with a field of every kind designers can write.
struct Tuning {
  bool Enabled = false;
  int Lives = 3;
  std::uint8_t Layer = 0;
  float ForwardSpeed = 5.0f;
  double Balance = 0.0;
  std::string Title = "untitled";
  Vector2 Offset2;
  Vector3 Offset3;
  Vector4 Offset4;
  Quaternion Turn = Quaternion::identity;
  Color Tint;
  Color Fog;
  AnimationCurve JumpCurve;
  Mode StartMode = Mode::Walk;
  std::vector<int> Steps;
  std::vector<Reward> Rewards;
  Reward RewardData;
  AssetRef<Tuning> Fallback;
  AssetRef<const TemplateDef> Prefab;
  float Untouched = 42.0f;  // never in the files: keeps its initial value

  static void Describe(Fields<Tuning>& f) {
    f.Field("Enabled", &Tuning::Enabled)
        .Field("Lives", &Tuning::Lives)
        .Field("Layer", &Tuning::Layer)
        .Field("ForwardSpeed", &Tuning::ForwardSpeed)
        .Field("Balance", &Tuning::Balance)
        .Field("Title", &Tuning::Title)
        .Field("Offset2", &Tuning::Offset2)
        .Field("Offset3", &Tuning::Offset3)
        .Field("Offset4", &Tuning::Offset4)
        .Field("Turn", &Tuning::Turn)
        .Field("Tint", &Tuning::Tint)
        .Field("Fog", &Tuning::Fog)
        .Field("JumpCurve", &Tuning::JumpCurve)
        .Field("StartMode", &Tuning::StartMode)
        .Field("Steps", &Tuning::Steps)
        .Field("Rewards", &Tuning::Rewards)
        .Field("RewardData", &Tuning::RewardData)
        .Field("Fallback", &Tuning::Fallback)
        .Field("Prefab", &Tuning::Prefab)
        .Field("Untouched", &Tuning::Untouched);
  }
};

// Something only the container provides.
struct Wallet {
  int coins = 0;
};

class Stick : public Component {
 public:
  float length = 1.0f;
  static void Describe(Fields<Stick>& f) { f.Field("length", &Stick::length); }
};

// Registered separately; a Stick* field accepts it.
class LongStick : public Stick {};

class Body : public Component {
 public:
  float speed = 0.0f;
  Stick* stick = nullptr;
  Handle<Transform> hand;
  GameObject* self = nullptr;
  std::vector<Handle<Stick>> spares;
  AssetRef<const TemplateDef> drop;
  AssetRef<Tuning> tuning;

  // What the component saw when it woke: its fields and dependencies are in place by then.
  bool awakeSawFields = false;
  Wallet* wallet = nullptr;
  bool awakeSawWallet = false;

  void Construct(Wallet& w) { wallet = &w; }

  static void Describe(Fields<Body>& f) {
    f.Field("speed", &Body::speed)
        .Field("stick", &Body::stick)
        .Field("hand", &Body::hand)
        .Field("self", &Body::self)
        .Field("spares", &Body::spares)
        .Field("drop", &Body::drop)
        .Field("tuning", &Body::tuning);
  }

 protected:
  void Awake() override {
    awakeSawFields = stick != nullptr || speed != 0.0f;
    awakeSawWallet = wallet != nullptr;
  }
};

// Points at an object of its own template (placed templates keep their own references).
class Spinner : public Component {
 public:
  Transform* model = nullptr;
  static void Describe(Fields<Spinner>& f) { f.Field("model", &Spinner::model); }
};

// A scene component that asks the scene's context for a record.
class Hud : public Component {
 public:
  Tuning* tuning = nullptr;
  Wallet* wallet = nullptr;
  bool awake = false;
  bool injectedBeforeAwake = false;
  void Construct(Tuning& t, Wallet& w) {
    tuning = &t;
    wallet = &w;
  }

 protected:
  void Awake() override {
    awake = true;
    injectedBeforeAwake = tuning != nullptr;
  }
};

// A service of the scene context that looks at the HUD when it is initialised.
struct HudWatcher : Di::IInitializable {
  using Inject = Di::Deps<Hud&>;
  explicit HudWatcher(Hud& h) : hud(h) {}
  void Initialize() override { hudAwakeAtInitialize = hud.awake; }
  Hud& hud;
  bool hudAwakeAtInitialize = false;
};

// A scene installer with designer fields: an asset and a component of the scene.
struct HudInstaller : Di::Installer {
  AssetRef<Tuning> tuning;
  Stick* stick = nullptr;
  void InstallBindings(Di::Container& c) override {
    c.Bind<Tuning>().FromInstance(tuning.shared());
    c.Bind<Stick>().FromInstance(*stick);
    c.Bind<Hud>().FromComponentInHierarchy().AsSingle();
    c.BindInterfacesAndSelfTo<HudWatcher>().AsSingle();
  }
  static void Describe(Fields<HudInstaller>& f) {
    f.Field("tuning", &HudInstaller::tuning).Field("stick", &HudInstaller::stick);
  }
};

// Binds the wallet, as a project-wide service.
struct WalletInstaller : Di::Installer {
  int startCoins = 0;
  void InstallBindings(Di::Container& c) override {
    auto wallet = std::make_shared<Wallet>();
    wallet->coins = startCoins;
    c.Bind<Wallet>().FromInstance(wallet);
  }
  static void Describe(Fields<WalletInstaller>& f) { f.Field("startCoins", &WalletInstaller::startCoins); }
};

struct DataFixture : ::testing::Test {
  Runtime runtime;
  ComponentRegistry components;
  InstallerRegistry installers;
  std::shared_ptr<MemoryAssetFiles> files = std::make_shared<MemoryAssetFiles>();
  ResourceStore store{components, files};

  DataFixture() {
    components.Register<Stick>("Stick");
    components.Register<LongStick>("LongStick");
    components.Register<Body>("Body");
    components.Register<Spinner>("Spinner");
    components.Register<Hud>("Hud");
    installers.Register<HudInstaller>("HudInstaller");
    installers.Register<WalletInstaller>("WalletInstaller");
    store.SetInstallers(installers);
  }

  void Put(const std::string& file, std::string text) {
    files->Set(file, std::move(text));
    store.Clear();
  }

  // The text of the DataError raised by `load`, or a failure when it raises none.
  template <typename F>
  std::string FaultOf(F load) {
    return TestSupport::DataFaultOf(load);
  }
};

}  // namespace DataTest
