// What the stick shows as it changes: a cut flashes at the new end and throws the cut piece's
// look out in an arc while its body falls as before; a pickup pulses the stick's look; a cut and
// a death shake the camera, a fall turns it to watch. None of it plays when frames are not drawn.
#include <gtest/gtest.h>

#include <string>

#include "PlayerFixture.h"
#include "engine/render/RenderSystem.h"
#include "game/player/StickFeedbackView.h"
#include "game/track/GiveObject.h"

namespace PlayerTest {
namespace {

using Game::Player::Views::StickFeedbackView;

// Stick effects are tested on a whole character: the fixture's template text is patched to carry a
// StickFeedbackView with a look and a glow, and the stick's cut piece gets a look as its child.
// The fixture loads these templates before SetUp spawns and starts the player. Tests then cut the
// stick or touch a trigger, advance simulated time and check the scene's root objects, the stick's
// parts and the camera's shake. The last test needs no scene and calls the tuning checks directly.
std::string Replaced(std::string text, const std::string& what, const std::string& with) {
  const std::size_t at = text.find(what);
  EXPECT_NE(at, std::string::npos) << what;
  // The EXPECT above records a failure but does not return, and replace at npos would throw, so
  // text without the marker goes back unchanged.
  return at == std::string::npos ? text : text.replace(at, what.size(), with);
}

// The fixture's character with the feedback on its stick, a look and a glow on the stick body,
// and a cut piece whose look is its child.
std::string FeedbackPlayer() {
  // The marker includes the bracket that closes the component list; the replacement leaves it out
  // after the Animator and closes the list after the added component.
  std::string t = Replaced(kPlayerTemplate, R"({"type": "Animator", "fields": {"controller": "Stick"}}],)",
                           R"({"type": "Animator", "fields": {"controller": "Stick"}},
        {"type": "StickFeedbackView", "fields": {"flash": "Flash", "thickening": "Hand/Stick/Body/Look",
          "glow": "Hand/Stick/Body/Glow", "pulseScale": 2, "pulseDuration": 0.4, "throwDistance": 1.5,
          "throwHeight": 0.5, "throwDuration": 0.6, "throwSpin": 300}}],)");
  // Look and Glow are turned 90 degrees about z, so their local y runs along the stick and their x
  // and z are its thickness.
  return Replaced(t, R"({"name": "Last", "position": [0.5, 0, 0]}]},)",
                  R"({"name": "Last", "position": [0.5, 0, 0]},
          {"name": "Look", "rotation": [0, 0, 90], "scale": [0.1, 0.5, 0.1]},
          {"name": "Glow", "rotation": [0, 0, 90], "scale": [0.2, 0.5, 0.2]}]},)");
}

constexpr const char* kLookedPiece = R"({
  "name": "DropStick", "components": [{"type": "BoxCollider", "fields": {"size": [1, 0.1, 0.1]}}],
  "children": [{"name": "PieceLook", "rotation": [0, 0, 90], "scale": [0.1, 0.5, 0.1]}]
})";

struct StickFeedbackTest : PlayerFixture {
  // The template files are all set before the first load, because FeedbackPlayer names Flash. The
  // shakes get different durations, 0.2 s for a cut and 0.5 s for a death, which the waits in the
  // tests rely on.
  StickFeedbackTest() {
    files->Set("templates/FeedbackPlayer.json", FeedbackPlayer());
    files->Set("templates/LookedPiece.json", kLookedPiece);
    files->Set("templates/Flash.json", R"({"name": "Flash"})");
    settings.PlayerPrefab = AssetRef<const TemplateDef>("FeedbackPlayer", store.LoadTemplate("FeedbackPlayer"));
    settings.DropStickPref = AssetRef<const TemplateDef>("LookedPiece", store.LoadTemplate("LookedPiece"));
    camera->cutShake = {0.1f, 0.2f, 25.0f};
    camera->deathShake = {0.3f, 0.5f, 20.0f};
    CreateFloor();
  }
  void SetUp() override {
    Spawn();
    player->StartPlayer();
    Frame();
  }

  StickFeedbackView& looks() { return *view().StickView().GetComponent<StickFeedbackView>(); }
  // The path starts at the stick view, unlike the template's fields, which spell out Hand/Stick
  // first. It must name an existing part, as the result is dereferenced.
  Transform& Part(const char* path) { return *view().StickView().transform().Find(path); }
  // Looks at the active scene's roots only, so a piece's look is found here only after it has left
  // its parent. Objects already marked destroyed are skipped.
  GameObject* Root(const std::string& name) {
    for (GameObject* go : runtime.scenes().ActiveOrDefault().GetRootGameObjects())
      if (go->name() == name && !go->isDestroyed()) return go;
    return nullptr;
  }
  /// A wall on the right whose face is at x = 1.7: it cuts 0.3 off the 4-long stick.
  void CutOnTheRight() {
    GameObject& go = CreateObject("Wall", {2.2f, 1.0f, 0.3f});
    go.transform().SetLocalScale({1.0f, 2.0f, 0.5f});
    auto& wall = go.AddComponent<BoxCollider>();
    wall.SetTrigger(true);
    stick().CutStick(wall);
    // CutStick only queues the wall; invoking the physics-step action makes the cut at once,
    // before any simulated time passes.
    stick().fixedUpdateAction().Invoke();
  }
};

TEST_F(StickFeedbackTest, ACutFlashesAtTheNewEndAndThrowsThePiecesLookOutWhileItsBodyFallsAsBefore) {
  CutOnTheRight();
  GameObject* flash = Root("Flash");
  ASSERT_NE(flash, nullptr);
  ExpectNear(flash->transform().position(), {1.7f, view().StickPos().y, view().StickPos().z}, 1e-4f, "at the cut end");

  GameObject* piece = Root("DropStick");
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->transform().childCount(), 0) << "its look left it";
  ASSERT_NE(piece->GetComponent<Rigidbody>(), nullptr) << "the body falls as the physics has it";
  GameObject* look = Root("PieceLook");
  ASSERT_NE(look, nullptr);
  // Its true size: 0.3 long along the world x (its local y), as thick as it was.
  ExpectNear(look->transform().localScale(), {0.1f, 0.15f, 0.1f}, 1e-4f, "the look keeps its size");
  const Vector3 from = look->transform().position();

  Simulate(0.3f);  // halfway through the throw
  // The piece spans the face at 1.7 to the old end at 2, so its centre is 1.85.
  EXPECT_NEAR(piece->transform().position().x, 1.85f, 1e-3f) << "the body does not fly";
  EXPECT_GT(look->transform().position().x, from.x + 0.6f) << "the look flies away from the runner";
  EXPECT_GT(look->transform().position().y, from.y) << "up in its arc";
  EXPECT_GT(Quaternion::Angle(look->transform().rotation(), Quaternion::Euler(0, 0, 90)), 30.0f) << "tumbling";
  // 0.7 s in all, past the 0.6 s throw.
  Simulate(0.4f);
  EXPECT_EQ(Root("PieceLook"), nullptr) << "gone once thrown";
  EXPECT_FALSE(looks().Playing());
}

TEST_F(StickFeedbackTest, ACutAndADeathShakeTheCameraAndAFallTurnsItToWatchTheRunner) {
  CutOnTheRight();
  Frame();
  EXPECT_NE(camera->ShakeOffset(), Vector3::zero) << "the cut";
  // Outlasts the cut's 0.2 s shake, so the offset seen after the fall can only come from the fall.
  Simulate(0.3f);
  EXPECT_EQ(camera->ShakeOffset(), Vector3::zero);

  BoxCollider& edge = CreateTrigger("DeadZone", {0.0f, 0.5f, 2.0f}, {20.0f, 1.0f, 1.0f});
  Touch(edge, TriggerType::DeadZone);  // off the track, not vaulting: a fall
  EXPECT_EQ(state(), PlayerBehaviourType::FalingDeath);
  EXPECT_EQ(camera->Watched(), &view().CameraTargetTransform());
  // The offset was zero before the touch; a frame must run for the new shake to show.
  Frame();
  EXPECT_NE(camera->ShakeOffset(), Vector3::zero) << "the fall";
}

TEST_F(StickFeedbackTest, APickupPulsesTheSticksLookAndGlowAndBothSettleBack) {
  Transform& look = Part("Body/Look");
  Transform& glow = Part("Body/Glow");
  EXPECT_FALSE(glow.gameObject().activeSelf()) << "dark until a pickup";
  BoxCollider& box = CreateTrigger("Pickup", {0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f});
  box.gameObject().AddComponent<Game::Level::Objects::GiveObject>().AdditiveScaleX = 0.5f;
  Touch(box, TriggerType::GiveObject);

  // Checked with no frame after the touch: 0.1 times the pulseScale of 2. Only the thickness is
  // pulsed, since the body's scale already carries the length.
  EXPECT_NEAR(look.localScale().x, 0.2f, 1e-5f) << "twice as thick at once";
  EXPECT_NEAR(look.localScale().y, 0.5f, 1e-5f) << "the length is the body's, untouched";
  EXPECT_TRUE(glow.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(view().StickScale().x, 4.5f) << "the game's growth as ever";
  // Half of the 0.4 s pulse, so the thickness must lie strictly between its peak and its rest.
  Simulate(0.2f);
  EXPECT_GT(look.localScale().x, 0.1f);
  EXPECT_LT(look.localScale().x, 0.2f);
  // Now 0.5 s since the touch, past the pulse's end.
  Simulate(0.3f);
  ExpectNear(look.localScale(), {0.1f, 0.5f, 0.1f}, 1e-5f, "back to its own thickness");
  EXPECT_FALSE(glow.gameObject().activeSelf());
}

TEST_F(StickFeedbackTest, NothingPlaysWhenFramesAreNotDrawn) {
  // Switched off before the cut, so the flash, the throw and the shake are all asked for while
  // nothing is drawn.
  RenderSystem::Current().SetFramesBuilt(false);
  CutOnTheRight();
  EXPECT_EQ(Root("Flash"), nullptr);
  ASSERT_NE(Root("DropStick"), nullptr);
  EXPECT_EQ(Root("DropStick")->transform().childCount(), 1) << "the piece keeps its look";
  // Called directly, so the pulse itself is shown to do nothing, with no pickup involved.
  looks().Pulse();
  EXPECT_NEAR(Part("Body/Look").localScale().x, 0.1f, 1e-6f);
  EXPECT_FALSE(Part("Body/Glow").gameObject().activeSelf());
  EXPECT_FALSE(looks().Playing());
  // Gives a shake the frame it would need to show, so the zero below means none was started.
  Frame();
  EXPECT_EQ(camera->ShakeOffset(), Vector3::zero);
}

TEST(StickFeedbackView, RefusesTuningThatCouldNotBeMeant) {
  // NaN compares false with every bound, so a check written as "below the minimum or above the
  // maximum" would let it through; each check is tried with it.
  const float nan = std::nanf("");
  for (float bad : {0.5f, 5.0f, nan}) EXPECT_NE(StickFeedbackView::PulseScaleFault(bad), "") << bad;
  for (float bad : {-0.1f, 3.0f, nan}) EXPECT_NE(StickFeedbackView::DurationFault(bad), "") << bad;
  for (float bad : {-1.0f, 6.0f, nan}) EXPECT_NE(StickFeedbackView::DistanceFault(bad), "") << bad;
  for (float bad : {-3000.0f, 3000.0f, nan}) EXPECT_NE(StickFeedbackView::SpinFault(bad), "") << bad;
  // An empty string means the value is accepted. Zero duration, a distance of 5 and a negative
  // spin are all allowed.
  EXPECT_EQ(StickFeedbackView::PulseScaleFault(1.9f), "");
  EXPECT_EQ(StickFeedbackView::DurationFault(0.0f), "");
  EXPECT_EQ(StickFeedbackView::DistanceFault(5.0f), "");
  EXPECT_EQ(StickFeedbackView::SpinFault(-600.0f), "");
}

}  // namespace
}  // namespace PlayerTest
