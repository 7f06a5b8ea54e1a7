// Level objects report touches to the character's trigger receivers: which part, which kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/EngineComponents.h"
#include "engine/data/Instantiate.h"
#include "engine/data/MemoryAssetFiles.h"
#include "engine/data/ResourceStore.h"
#include "engine/physics/PhysicsTestContext.h"
#include "game/track/CoinObject.h"
#include "game/track/DeadZone.h"
#include "game/track/FinishJumpUsingStickZone.h"
#include "game/track/FinishZone.h"
#include "game/track/GiveObject.h"
#include "game/track/Obstacle.h"
#include "game/track/TrackComponents.h"
#include "game/track/RoofJumpZone.h"
#include "game/track/StartJumpUsingStickZone.h"
#include "game/track/TriggerHandler.h"
#include "ui/widgets/FloatingTextGenerator.h"
#include "ui/widgets/FloatingTextView.h"
#include "ui/widgets/WidgetComponents.h"

using namespace Engine;
using namespace Engine::Testing;
using Game::Common::TriggerHandler;
using Game::Enums::TriggerType;
using Game::Level::TriggeredObject;

namespace {

// Looks the value up in the enum's own name table and returns the first entry that matches. A
// value without an entry becomes "?", so the report is still written and shows up as a mismatch in
// the expected strings.
std::string NameOf(TriggerType type) {
  for (const auto& entry : EnumNames(type))
    if (entry.value == type) return std::string(entry.name);
  return "?";
}

// The runner with trigger receivers on its body and its stick, writing down every report as
// "body:ObstacleObject:Wall" (which receiver, which kind, whose collider).
class TriggerDispatchTest : public PhysicsTestContext {
 protected:
  // The members are already built when this body runs, so it only wires them together: a receiver
  // on the root (reported as "body") and one on the stick, both writing to reports_, then the
  // template and settings behind the "+1" texts.
  TriggerDispatchTest() {
    Game::Common::TriggerHandler* handlers[] = {&runner_.root.AddComponent<TriggerHandler>(),
                                                &runner_.stick.AddComponent<TriggerHandler>()};
    // Without gravity the runner keeps its height of y = 1, the centre height of the triggers the
    // tests place in its way.
    runner_.body.SetUseGravity(false);
    for (int i = 0; i < 2; ++i) {
      const std::string part = i == 0 ? "body" : "stick";
      // The part name is captured by value because the handler is called long after this loop
      // iteration's string is gone.
      handlers[i]->OnOtherTriggered.Join([this, part](Collider& other, TriggerType type) {
        reports_.push_back(part + ":" + NameOf(type) + ":" + other.gameObject().name());
      });
    }
    // The template below names FloatingTextView, and store_ works from components_, so the widget
    // types are registered before it is loaded.
    UI::Widgets::RegisterWidgetComponents(components_);
    files_->Set("templates/FloatingText.json", R"({"components": [{"type": "FloatingTextView"}]})");
    // Ten seconds outlast the one or two seconds the pickup tests simulate, so no text has expired
    // when they count them.
    textSettings_.Lifetime = 10.0f;
    textSettings_.Prefab = AssetRef<const TemplateDef>("FloatingText", store_.LoadTemplate("FloatingText"));
  }

  /// A level object of type T: a trigger box `size` across at `at`.
  template <typename T>
  T& Place(const std::string& name, Vector3 at, Vector3 size = {6.0f, 2.0f, 0.5f}) {
    // The default size spans x = ±3 around its centre, wider than the stick's ±2, so the whole
    // character passes through it.
    BoxCollider& box = CreateTrigger(name, at, size);
    T& object = box.gameObject().AddComponent<T>();
    // Set by hand here; in a level file the "selfCollider" field does the same, as the last test
    // checks.
    object.selfCollider = &box;
    return object;
  }

  // Sets only the velocity along z and leaves the position alone, so a second call with a negative
  // speed runs back from wherever the character got to.
  void Run(float speed = 5.0f) { runner_.body.SetVelocity({0.0f, 0.0f, speed}); }

  // Texts shown in the world so far.
  std::vector<std::string> Texts() {
    // Looks at root objects only, and skips those that are already destroyed but still listed by
    // the scene.
    std::vector<std::string> out;
    for (GameObject* root : runtime.scenes().ActiveOrDefault().GetRootGameObjects())
      if (auto* view = root->GetComponent<UI::Widgets::FloatingTextView>(); view && !root->isDestroyed())
        out.push_back(view->Text());
    return out;
  }

  // Stick 4 long across the body at the body's height: it reaches x = ±2, the body ±0.3.
  Character runner_ = CreateCharacter({0.0f, 1.0f, 0.0f}, 4.0f, {0.0f, 0.0f, 0.0f});
  // In order of arrival. When body and stick enter in the same pass, the tests do not rely on
  // which of them comes first.
  std::vector<std::string> reports_;
  // Declaration order matters from here on: store_ is built from components_ and files_, and
  // texts_ from textSettings_, so each must come after what it takes.
  ComponentRegistry components_;
  std::shared_ptr<MemoryAssetFiles> files_ = std::make_shared<MemoryAssetFiles>();
  ResourceStore store_{components_, files_};
  UI::Widgets::FloatingTextSettings textSettings_;
  UI::Widgets::FloatingTextGenerator texts_{textSettings_};
};

}  // namespace

TEST_F(TriggerDispatchTest, EachObjectReportsItsKindToEveryPartThatEntersIt) {
  // Across the track, one after another: both parts enter each, in track order.
  Place<Game::Level::Objects::Obstacle>("Wall", {0.0f, 1.0f, 2.0f});
  Place<Game::Level::StartJumpUsingStickZone>("VaultStart", {0.0f, 1.0f, 4.0f});
  Place<Game::Level::FinishJumpUsingStickZone>("VaultEnd", {0.0f, 1.0f, 6.0f});
  Place<Game::Level::Zones::RoofJumpZone>("Roof", {0.0f, 1.0f, 8.0f});
  Place<Game::Level::Zones::DeadZone>("Pit", {0.0f, 1.0f, 10.0f});
  Place<Game::Level::Zones::FinishZone>("Finish", {0.0f, 1.0f, 12.0f});
  Run();
  // At 5 units per second, 3 seconds cover 15 units, beyond the last trigger's far face at z =
  // 12.25.
  Simulate(3.0f);

  std::vector<std::string> body, stick;
  // rfind with position 0 matches only at the start, so this is a prefix test. Splitting by
  // receiver checks the track order for each part without fixing the order between the two.
  for (const std::string& r : reports_) (r.rfind("body:", 0) == 0 ? body : stick).push_back(r);
  EXPECT_EQ(body, (std::vector<std::string>{"body:ObstacleObject:Wall", "body:StartJumpUsingStickZone:VaultStart",
                                            "body:FinishJumpUsingStickZone:VaultEnd", "body:RoofJumpZone:Roof",
                                            "body:DeadZone:Pit", "body:FinishZone:Finish"}));
  EXPECT_EQ(stick, (std::vector<std::string>{"stick:ObstacleObject:Wall", "stick:StartJumpUsingStickZone:VaultStart",
                                             "stick:FinishJumpUsingStickZone:VaultEnd", "stick:RoofJumpZone:Roof",
                                             "stick:DeadZone:Pit", "stick:FinishZone:Finish"}));
}

TEST_F(TriggerDispatchTest, AnObjectBesideTheTrackHearsOnlyTheStickAndReportsEveryEntry) {
  // Beside the body's path, within the stick's reach.
  Place<Game::Level::Objects::Obstacle>("Wall", {1.5f, 1.0f, 2.0f}, {0.5f, 2.0f, 0.5f});
  // The wall spans x = 1.25 to 1.75: inside the stick's reach of 2, outside the body's 0.3. One
  // second takes the runner to z = 5, clear of the wall's far face at 2.25.
  Run();
  Simulate(1.0f);
  EXPECT_EQ(reports_, (std::vector<std::string>{"stick:ObstacleObject:Wall"}));
  // Back through it: nothing switched it off, so it reports again.
  Run(-5.0f);
  Simulate(1.0f);
  EXPECT_EQ(reports_, (std::vector<std::string>{"stick:ObstacleObject:Wall", "stick:ObstacleObject:Wall"}));
}

TEST_F(TriggerDispatchTest, ACollidingObjectWithoutAReceiverCausesNoReport) {
  // The log on the wall proves that the contact took place; without it an empty reports_ could
  // just mean that nothing touched.
  EventLog& wall = Place<Game::Level::Objects::Obstacle>("Wall", {0.0f, 1.0f, 2.0f}).gameObject().AddComponent<EventLog>();
  // A cut piece of stick falling through the wall: no receiver on it.
  BoxCollider& piece = CreateBox("DropStick", {0.0f, 4.0f, 2.0f}, {1.0f, 0.1f, 0.1f}, 1.0f);
  // With the runner switched off, the falling piece is the only thing meant to reach the wall.
  runner_.root.SetActive(false);
  Simulate(1.5f);
  // The wall spans y = 0 to 2 and the piece starts at 4, so a height below 0 means it passed the
  // whole wall.
  EXPECT_LT(piece.transform().position().y, 0.0f);  // it did fall through
  EXPECT_EQ(wall.lines.front(), "enter:DropStick");
  EXPECT_TRUE(reports_.empty());
}

TEST_F(TriggerDispatchTest, APickupShowsPlusOneForEveryPartAndIsReportedToEach) {
  auto& pickup = Place<Game::Level::Objects::GiveObject>("Pickup", {0.0f, 1.0f, 2.0f}, {1.0f, 2.0f, 0.5f});
  // Hands over the text generator, which ShowFT needs, so it has to happen before the first touch.
  pickup.Constructor(texts_);
  pickup.yOffsetFT = 1.5f;
  EXPECT_EQ(pickup.AdditiveScaleX, 0.5f);  // what the designer gets unless he changes it
  EXPECT_EQ(pickup.triggerType(), TriggerType::GiveObject);
  Run();
  Simulate(1.0f);
  // Two entries in all, with both strings found below, means exactly one report per part in either
  // order.
  EXPECT_EQ(reports_.size(), 2u);
  EXPECT_NE(std::find(reports_.begin(), reports_.end(), "body:GiveObject:Pickup"), reports_.end());
  EXPECT_NE(std::find(reports_.begin(), reports_.end(), "stick:GiveObject:Pickup"), reports_.end());
  EXPECT_EQ(Texts(), (std::vector<std::string>{"+1", "+1"}));
}

TEST_F(TriggerDispatchTest, APickupTouchedByTheStickFirstShowsPlusOneAgainWhenTheBodyArrives) {
  auto& pickup = Place<Game::Level::Objects::GiveObject>("Pickup", {1.5f, 1.0f, 2.0f}, {0.5f, 2.0f, 0.5f});
  pickup.Constructor(texts_);
  pickup.yOffsetFT = 1.5f;
  Run();
  Simulate(1.0f);
  EXPECT_EQ(reports_, (std::vector<std::string>{"stick:GiveObject:Pickup"}));
  ASSERT_EQ(Texts(), (std::vector<std::string>{"+1"}));
  // The text stands above the pickup, turned as it is.
  auto* shown = runtime.scenes().ActiveOrDefault().FindObjectOfType<UI::Widgets::FloatingTextView>();
  ASSERT_NE(shown, nullptr);
  // The height is the pickup's 1.0 plus yOffsetFT of 1.5; x and z are the pickup's own.
  EXPECT_EQ(shown->transform().position(), Vector3(1.5f, 2.5f, 2.0f));

  // The character steps over so that its body reaches the pickup on the way back.
  runner_.root.transform().SetPosition({1.5f, 1.0f, 4.0f});
  Run(-5.0f);
  Simulate(1.0f);
  // Body and stick enter together this time; each is reported and each shows "+1".
  EXPECT_EQ(reports_.size(), 3u);
  EXPECT_NE(std::find(reports_.begin(), reports_.end(), "body:GiveObject:Pickup"), reports_.end());
  EXPECT_EQ(Texts().size(), 3u);
}

TEST_F(TriggerDispatchTest, FloatingTextsVanishAfterTheirLifetime) {
  // Replaces the fixture's ten seconds before any text is shown. The checks then fall on either
  // side of it, at 0.4 and 0.6 seconds.
  textSettings_.Lifetime = 0.5f;
  auto& pickup = Place<Game::Level::Objects::GiveObject>("Pickup", {0.0f, 1.0f, 2.0f}, {1.0f, 2.0f, 0.5f});
  pickup.Constructor(texts_);
  // Called directly, so no touch is involved and the runner stays where it is.
  pickup.ShowFT("+1");
  Simulate(0.4f);
  EXPECT_EQ(Texts().size(), 1u);
  Simulate(0.2f);
  EXPECT_TRUE(Texts().empty());
}

TEST_F(TriggerDispatchTest, APickupThatWasNotInjectedSaysSo) {
  auto& pickup = Place<Game::Level::Objects::GiveObject>("Pickup", {0.0f, 1.0f, 2.0f});
  // Constructor was not called, so there is no generator to show the text with, and the call must
  // throw.
  EXPECT_THROW(pickup.ShowFT("+1"), Engine::Error);
}

TEST_F(TriggerDispatchTest, EveryLevelObjectCanBeWrittenInALevelFileWithItsDesignerFields) {
  RegisterEngineComponents(components_);
  Game::RegisterTrackComponents(components_);
  // Each object is named after its component type, and selfCollider refers to that name, meaning
  // the object's own BoxCollider. Extra fields follow selfCollider, so they must begin with a
  // comma: GiveObject ends in "selfCollider": "GiveObject", "yOffsetFT": 2, "AdditiveScaleX": 1.5.
  auto object = [](const std::string& type, const std::string& fields) {
    return R"({"name": ")" + type + R"(", "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}},
      {"type": ")" + type + R"(", "fields": {"selfCollider": ")" + type + "\"" + fields + "}}]}";
  };
  files_->Set("levels/Objects.json", "{\"children\": [" + object("Obstacle", "") + ", " +
                                         object("GiveObject", R"(, "yOffsetFT": 2, "AdditiveScaleX": 1.5)") + ", " +
                                         object("CoinObject", R"(, "yOffsetFT": 1, "reward": 3)") + ", " +
                                         object("DeadZone", "") + ", " + object("FinishZone", "") + ", " +
                                         object("RoofJumpZone", "") + ", " + object("StartJumpUsingStickZone", "") +
                                         ", " + object("FinishJumpUsingStickZone", "") + "]}");
  GameObject& level = Instantiate(*store_.LoadTemplate("Objects"));
  // The string is both the child's name and its component type. It matches the enum's name except
  // for Obstacle, which reports ObstacleObject.
  const std::vector<std::pair<std::string, TriggerType>> kinds = {
      {"Obstacle", TriggerType::ObstacleObject},
      {"GiveObject", TriggerType::GiveObject},
      {"CoinObject", TriggerType::CoinObject},
      {"DeadZone", TriggerType::DeadZone},
      {"FinishZone", TriggerType::FinishZone},
      {"RoofJumpZone", TriggerType::RoofJumpZone},
      {"StartJumpUsingStickZone", TriggerType::StartJumpUsingStickZone},
      {"FinishJumpUsingStickZone", TriggerType::FinishJumpUsingStickZone}};
  for (const auto& [name, kind] : kinds) {
    GameObject& o = level.transform().Find(name)->gameObject();
    // Asked for by the base type, so one loop covers all eight kinds.
    auto* triggered = o.GetComponent<TriggeredObject>();
    ASSERT_NE(triggered, nullptr) << name;
    EXPECT_EQ(triggered->triggerType(), kind) << name;
    // Shows that the name in the file was resolved to the collider on the same object.
    EXPECT_EQ(triggered->selfCollider.Get(), o.GetComponent<Collider>()) << name;
  }
  auto* pickup = level.transform().Find("GiveObject")->gameObject().GetComponent<Game::Level::Objects::GiveObject>();
  EXPECT_EQ(pickup->yOffsetFT, 2.0f);
  // Differs from the default of 0.5, so the value must have come from the file.
  EXPECT_EQ(pickup->AdditiveScaleX, 1.5f);
  auto* coin = level.transform().Find("CoinObject")->gameObject().GetComponent<Game::Level::Objects::CoinObject>();
  EXPECT_EQ(coin->reward, 3.0f);
  EXPECT_EQ(coin->yOffsetFT, 1.0f);
}
