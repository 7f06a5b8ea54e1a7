/*
 * Checks what a sound template turns into. Each test writes JSON files through the fixture, loads
 * one from the store as a shared definition, instantiates it and inspects the resulting objects.
 * The tests follow references inside a copy and into placed templates, the placement of copies,
 * injection before waking, and the fields of engine components. Files are written before the load
 * that needs them, and engine components are registered before a template that names them is read.
 * Some tests then rewrite a file with a bad value and expect the load itself to fail.
 */
#include "DataFixture.h"
#include "engine/data/EngineComponents.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/Scene.h"

using namespace DataTest;

namespace {

// A character: the body points at its stick two levels down, at its hand, at itself, and at a
// template and a record in the store.
const char* kPlayer = R"({
  "tag": "Player",
  "layer": 8,
  "components": [
    {"type": "Body", "fields": {"speed": 4, "stick": "Hands/Stick", "hand": "Hands", "self": "",
                                "spares": ["Hands/Stick", "Hands/Long"], "drop": "DropStick", "tuning": "PlayerTuning"}}
  ],
  "children": [
    {"name": "Hands", "position": [0, 1, 0], "children": [
      {"name": "Stick", "scale": [3, 1, 1], "components": [{"type": "Stick", "fields": {"length": 3}}]},
      {"name": "Long", "active": false, "components": [{"type": "LongStick", "enabled": false}]}
    ]}
  ]
})";

}  // namespace

// GoogleTest builds a new fixture for each test, so every test starts with these three files.
// Player names the other two in its drop and tuning fields, so they have to be there before it is
// loaded.
struct TemplateTest : DataFixture {
  TemplateTest() {
    Put("templates/Player.json", kPlayer);
    Put("templates/DropStick.json", R"({"components": [{"type": "Stick"}]})");
    Put("settings/PlayerTuning.json", R"({"ForwardSpeed": 6})");
  }
};

TEST_F(TemplateTest, EachCopyGetsItsOwnObjectsAndReferencesPointIntoIt) {
  // Both copies are made from this one definition, so anything written into it while making the
  // first would show in the second.
  auto def = store.LoadTemplate("Player");
  GameObject& a = Instantiate(*def, Vector3(1, 0, 0), Quaternion::identity);
  GameObject& b = Instantiate(*def, Vector3(5, 0, 0), Quaternion::Euler(0, 90, 0));

  // Each expected pointer is looked up by walking down from the copy being checked. A reference
  // that led into the other copy or into the definition would therefore fail here.
  for (GameObject* copy : {&a, &b}) {
    Body* body = copy->GetComponent<Body>();
    ASSERT_NE(body, nullptr);
    Transform* hands = copy->transform().Find("Hands");
    ASSERT_NE(hands, nullptr);
    Stick* stick = hands->Find("Stick")->gameObject().GetComponent<Stick>();
    EXPECT_EQ(body->stick, stick);
    EXPECT_EQ(body->hand.Get(), hands);
    EXPECT_EQ(body->self, copy);
    ASSERT_EQ(body->spares.size(), 2u);
    EXPECT_EQ(body->spares[0].Get(), stick);
    // Long is inactive and its component is disabled, yet the path to it still resolves and Find
    // still reaches it. The list holds a LongStick beside a plain Stick.
    EXPECT_EQ(body->spares[1].Get(), hands->Find("Long")->gameObject().GetComponent<LongStick>());
    EXPECT_EQ(body->speed, 4.0f);
    EXPECT_EQ(stick->length, 3.0f);
    // A template field holds the stored definition, not a copy of its objects, so it must equal
    // what the store returns for the same name.
    EXPECT_EQ(body->drop.shared(), store.LoadTemplate("DropStick"));
    EXPECT_EQ(body->tuning->ForwardSpeed, 6.0f);
    EXPECT_TRUE(body->awakeSawFields);  // fields were set before the copy woke
    // The JSON sets a tag and a layer but no name, so this name comes from the name the template
    // was loaded under.
    EXPECT_EQ(copy->name(), "Player");
    EXPECT_EQ(copy->tag(), "Player");
    EXPECT_EQ(copy->layer(), 8);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(hands->localPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(hands->Find("Stick")->localScale(), Vector3(3, 1, 1));
    GameObject& longStick = hands->Find("Long")->gameObject();
    EXPECT_FALSE(longStick.activeSelf());
    EXPECT_FALSE(longStick.GetComponent<LongStick>()->enabled());
  }
  // The loop compares each copy with itself; this shows that the two copies do not share one
  // stick.
  EXPECT_NE(a.GetComponent<Body>()->stick, b.GetComponent<Body>()->stick);
  EXPECT_EQ(a.transform().position(), Vector3(1, 0, 0));
  // The second copy is turned a quarter about y, so its hands' local offset stays local.
  EXPECT_NEAR(b.transform().Find("Hands")->position().y, 1.0f, 1e-5f);
  EXPECT_EQ(store.LoadTemplate("Player"), def);  // one definition, many copies
}

TEST_F(TemplateTest, CopiesGoUnderTheirParentAndKeepTheTemplatePlacement) {
  Put("templates/Marker.json", R"({"position": [0, 0, 2], "rotation": [0, 0, 0]})");
  GameObject& holder = GameObject::Create("Holder");
  holder.transform().SetPosition(Vector3(10, 0, 0));
  // No position is passed, so the template's own (0, 0, 2) is used and counts as local to the
  // parent. With the holder at (10, 0, 0), the world position is (10, 0, 2).
  GameObject& copy = Instantiate(*store.LoadTemplate("Marker"), &holder.transform());
  EXPECT_EQ(copy.transform().parent(), &holder.transform());
  EXPECT_EQ(copy.transform().localPosition(), Vector3(0, 0, 2));
  EXPECT_EQ(copy.transform().position(), Vector3(10, 0, 2));
  EXPECT_EQ(copy.scene(), holder.scene());
}

TEST_F(TemplateTest, PlacedTemplatesKeepTheirOwnReferencesAndCanBeReachedFromOutside) {
  Put("templates/Coin.json", R"({
    "components": [{"type": "Spinner", "fields": {"model": "Model"}}],
    "children": [{"name": "Model"}]
  })");
  // Giving the second coin its own name makes the outer path clear. If both were called Coin, the
  // path would match two objects, which is a fault. The path also crosses from this file into the
  // objects of the placed template.
  Put("levels/Level1.json", R"({
    "components": [{"type": "Spinner", "fields": {"model": "Coins/Second/Model"}}],
    "children": [{"name": "Coins", "children": [
      {"template": "Coin", "position": [0, 0, 4]},
      {"template": "Coin", "name": "Second", "position": [0, 0, 8], "active": false}
    ]}]
  })");
  GameObject& level = Instantiate(*store.LoadTemplate("Level1"));
  Transform* coins = level.transform().Find("Coins");
  // Stops the test here if a child is missing, since the next lines fetch both by index.
  ASSERT_EQ(coins->childCount(), 2);
  Transform* first = coins->GetChild(0);
  Transform* second = coins->GetChild(1);
  EXPECT_EQ(first->gameObject().name(), "Coin");  // a placed template takes its root's values unless told
  EXPECT_EQ(second->localPosition(), Vector3(0, 0, 8));
  EXPECT_FALSE(second->gameObject().activeSelf());
  // Both coins come from the same file with the same Model path, yet each must find the Model
  // under its own root and not the first one in the level.
  EXPECT_EQ(first->gameObject().GetComponent<Spinner>()->model, first->Find("Model"));
  EXPECT_EQ(second->gameObject().GetComponent<Spinner>()->model, second->Find("Model"));
  // The outer reference reaches the same object as the second coin's inner one, even though that
  // coin is inactive.
  EXPECT_EQ(level.GetComponent<Spinner>()->model, second->Find("Model"));
}

TEST_F(TemplateTest, CopiesAreInjectedBeforeTheyWake) {
  // Declared before the container, so it is destroyed after it; the binding below refers to this
  // very object.
  Wallet wallet;
  Di::Container container;
  container.Bind<Wallet>().FromInstance(wallet);
  GameObject& copy =
      Instantiate(*store.LoadTemplate("Player"), Vector3::zero, Quaternion::identity, nullptr, &container);
  Body* body = copy.GetComponent<Body>();
  EXPECT_EQ(body->wallet, &wallet);
  // The body notes during its waking whether the wallet was set, which tells injection before
  // waking from injection just after it.
  EXPECT_TRUE(body->awakeSawWallet);
}

TEST_F(TemplateTest, AFailedInjectionLeavesNoHalfMadeCopyBehind) {
  Di::Container empty;  // nothing binds the Wallet the body asks for
  Scene& scene = runtime.scenes().ActiveOrDefault();
  // Counted before the attempt, because Player makes several objects (the root, Hands, Stick and
  // Long) and all of them must be gone again after the throw.
  std::size_t before = scene.objectCount();
  EXPECT_THROW(Instantiate(*store.LoadTemplate("Player"), nullptr, &empty), Error);
  EXPECT_EQ(scene.objectCount(), before);
}

TEST_F(TemplateTest, EngineComponentsTakeTheirFieldsThroughSetters) {
  // Has to come before the load, since a type that is not registered is refused when the template
  // is read.
  RegisterEngineComponents(components);
  Put("animations/Runner.json", R"({"states": [{"name": "Idle"}, {"name": "Run"}], "defaultState": "Run"})");
  Put("templates/Runner.json", R"({"components": [{"type": "Animator",
      "fields": {"controller": "Runner", "speed": 2, "updateMode": "UnscaledTime"}}]})");
  GameObject& runner = Instantiate(*store.LoadTemplate("Runner"));
  auto* animator = runner.GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  ASSERT_NE(animator->controller(), nullptr);
  // Run is the second state in the list, so being in it shows that defaultState was followed and
  // not simply the first entry.
  EXPECT_TRUE(animator->IsInState("Run"));
  EXPECT_EQ(animator->speed(), 2.0f);
  EXPECT_EQ(animator->updateMode(), AnimatorUpdateMode::UnscaledTime);

  // The name was already loaded successfully above, so this fault can appear only if the store
  // reads the rewritten file.
  Put("templates/Runner.json", R"({"components": [{"type": "Animator", "fields": {"updateMode": "Fast"}}]})");
  EXPECT_EQ(
      FaultOf([&] { store.LoadTemplate("Runner"); }),
      "templates/Runner.json: /components/0/fields/updateMode: expected one of: Normal, UnscaledTime (got \"Fast\")");
  // The animation module reads its own files and names them in its faults.
  Put("animations/Runner.json", R"({"states": []})");
  Put("templates/Runner.json", R"({"components": [{"type": "Animator", "fields": {"controller": "Runner"}}]})");
  try {
    store.LoadTemplate("Runner");
    FAIL() << "a faulty controller loads";
  } catch (const Error& e) {
    // Only the file name is looked for, so the animation module may word its message freely as
    // long as it names its own file and not just the template.
    EXPECT_NE(std::string(e.what()).find("animations/Runner.json"), std::string::npos) << e.what();
  }
}

TEST_F(TemplateTest, PhysicsComponentsAreWrittenLikeAnyOther) {
  RegisterEngineComponents(components);
  Put("templates/Crate.json", R"({"components": [
      {"type": "Rigidbody", "fields": {"mass": 2, "isKinematic": true, "constraints": ["FreezePositionX", "FreezeRotation"],
                                       "collisionDetectionMode": "ContinuousDynamic", "drag": 0.1}},
      {"type": "BoxCollider", "fields": {"size": [1, 2, 3], "isTrigger": true, "friction": 0}},
      {"type": "CapsuleCollider", "fields": {"radius": 0.5, "height": 2, "direction": 2, "center": [0, 1, 0]}}]})");
  // The constraints are given as a list of names, and the expected value below is the two flags
  // combined with a bitwise or.
  GameObject& crate = Instantiate(*store.LoadTemplate("Crate"));
  auto* body = crate.GetComponent<Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->mass(), 2.0f);
  EXPECT_TRUE(body->isKinematic());
  EXPECT_EQ(body->constraints(), RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation);
  EXPECT_EQ(body->collisionDetectionMode(), CollisionDetectionMode::ContinuousDynamic);
  auto* box = crate.GetComponent<BoxCollider>();
  EXPECT_EQ(box->size(), Vector3(1, 2, 3));
  EXPECT_TRUE(box->isTrigger());
  // Zero is a valid friction and must arrive as zero, unlike the mass further down, where zero is
  // refused.
  EXPECT_EQ(box->material().friction, 0.0f);
  auto* capsule = crate.GetComponent<CapsuleCollider>();
  EXPECT_EQ(capsule->direction(), 2);
  EXPECT_EQ(capsule->center(), Vector3(0, 1, 0));

  // Values the components would refuse are refused as the file is read.
  Put("templates/Crate.json", R"({"components": [{"type": "Rigidbody", "fields": {"mass": 0}}]})");
  // Nothing is instantiated here: the load alone must fail, so a bad value is found before any
  // object exists.
  EXPECT_EQ(FaultOf([&] { store.LoadTemplate("Crate"); }),
            "templates/Crate.json: /components/0/fields/mass: expected a number greater than 0");
  // The valid axes are 0 to 2, so 3 is the first value past the range. The capsule above uses 2,
  // the highest one allowed.
  Put("templates/Crate.json", R"({"components": [{"type": "CylinderCollider", "fields": {"direction": 3}}]})");
  EXPECT_EQ(FaultOf([&] { store.LoadTemplate("Crate"); }),
            "templates/Crate.json: /components/0/fields/direction: expected an axis: 0 (x), 1 (y) or 2 (z)");
}
