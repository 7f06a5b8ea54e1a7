/*
 * Checks how a controller written as JSON becomes an AnimatorControllerDef, and what is reported
 * when it cannot. The first three tests share one sample text: it is read and its fields are
 * checked, it is given to an animator whose frames must then move the objects its paths name, and
 * it is spoiled one place at a time, where each spoiled copy must end in an error that holds the
 * file name and the path of the bad field. The last test feeds in whole documents that are not
 * objects.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerDef.h"
#include "engine/core/Error.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

using namespace Engine;
using Json = nlohmann::json;

namespace {

// The tests address these entries by index, both in their checks and in the patch paths, so an
// entry put in front of another shifts what they look at. Even a state added at the end changes
// the "/states/4" that one case expects. LeanRight has no clip on purpose, and the three curves of
// Run use three different interpolations.
const char* kPlayer = R"({
  "$type": "AnimatorController",
  "name": "Player",
  "parameters": [
    {"name": "Run", "type": "trigger"},
    {"name": "OutJumpWithStick", "type": "trigger"},
    {"name": "RunBlend", "type": "float", "default": 0.5}
  ],
  "states": [
    {"name": "Idle", "clip": "Idle"},
    {"name": "Run", "clip": "Run", "speed": 1.5},
    {"name": "Land", "clip": "Land"},
    {"name": "LeanRight"}
  ],
  "defaultState": "Idle",
  "transitions": [
    {"from": "*", "to": "Run", "trigger": "Run"},
    {"from": "Land", "to": "Run", "exitTime": 1},
    {"from": "Run", "to": "LeanRight", "conditions": [{"parameter": "RunBlend", "greater": 0.8}]},
    {"from": "*", "to": "Land", "trigger": "OutJumpWithStick", "canTransitionToSelf": false}
  ],
  "clips": [
    {"name": "Idle", "length": 1, "loop": true},
    {"name": "Run", "length": 0.8, "loop": true,
     "curves": [
       {"path": "Body/Hands", "property": "localPosition.y", "keys": [[0, 0], [0.4, 0.2], [0.8, 0]]},
       {"path": "Body", "property": "localEulerAngles.z", "interpolation": "step", "keys": [[0, -5], [0.4, 5]]},
       {"property": "localScale.y", "interpolation": "smooth",
        "keys": [{"time": 0, "value": 1}, {"time": 0.8, "value": 2, "inTangent": 0.5}]}
     ]},
    {"name": "Land", "length": 0.5, "events": [{"time": 1, "function": "OnJumpStickEnd"}]}
  ]
})";

TEST(AnimatorControllerJson, ReadsAControllerWithItsClips) {
  AnimatorControllerDef def = AnimatorControllerDef::FromJson(Json::parse(kPlayer), "player.json");
  EXPECT_EQ(def.name, "Player");
  ASSERT_EQ(def.parameters.size(), 3u);
  EXPECT_EQ(def.parameters[2].type, AnimatorParameterType::Float);
  EXPECT_FLOAT_EQ(def.parameters[2].defaultValue, 0.5f);
  ASSERT_EQ(def.states.size(), 4u);
  EXPECT_FLOAT_EQ(def.states[1].speed, 1.5f);
  // A state without a "clip" key reads as an empty clip name, not as an error.
  EXPECT_EQ(def.states[3].clip, "");
  ASSERT_EQ(def.transitions.size(), 4u);
  // The sample writes "*" here; a state's name in the same place, as in the next transition, gives
  // one that starts from that state alone.
  EXPECT_TRUE(def.transitions[0].fromAnyState());
  EXPECT_FLOAT_EQ(def.transitions[1].exitTime, 1.0f);
  EXPECT_FALSE(def.transitions[1].fromAnyState());
  ASSERT_EQ(def.transitions[2].conditions.size(), 1u);
  EXPECT_EQ(def.transitions[2].conditions[0].mode, AnimatorConditionMode::Greater);
  EXPECT_FALSE(def.transitions[3].canTransitionToSelf);
  EXPECT_TRUE(def.transitions[0].canTransitionToSelf);  // the default

  const AnimationClipDef* run = def.FindClip("Run");
  ASSERT_NE(run, nullptr);
  EXPECT_TRUE(run->loop);
  ASSERT_EQ(run->curves.size(), 3u);
  EXPECT_EQ(run->curves[0].path, "Body/Hands");
  EXPECT_EQ(run->curves[2].path, "");
  // Keys without tangents: linear by default, held by "step", flat by "smooth".
  EXPECT_FLOAT_EQ(run->curves[0].curve.Evaluate(0.1f), 0.05f);
  // Half way down from 0.2 at 0.4 s to 0 at 0.8 s: 0.2 * (0.8 - 0.6) / 0.4 = 0.1.
  EXPECT_FLOAT_EQ(run->curves[0].curve.Evaluate(0.6f), 0.1f);
  // Just before the key at 0.4 s the step curve still holds its first key's -5; a linear one would
  // already be at 4.75.
  EXPECT_FLOAT_EQ(run->curves[1].curve.Evaluate(0.39f), -5.0f);
  EXPECT_FLOAT_EQ(run->curves[2].curve.keys()[0].outTangent, 0.0f);
  // A tangent written in the key wins over the flat one that "smooth" would give.
  EXPECT_FLOAT_EQ(run->curves[2].curve.keys()[1].inTangent, 0.5f);
  ASSERT_EQ(def.FindClip("Land")->events.size(), 1u);
  EXPECT_EQ(def.FindClip("Land")->events[0].function, "OnJumpStickEnd");
}

// Takes the sample from text to moving objects. The tree must carry the names used in the curve
// paths, Body under the animator's object and Hands under Body, or the curves would find nothing
// to move.
TEST(AnimatorControllerJson, AReadControllerDrivesAnAnimator) {
  Runtime runtime;
  GameObject& hero = GameObject::Create("Hero");
  GameObject& body = GameObject::Create("Body");
  body.transform().SetParent(&hero.transform(), false);
  GameObject& hands = GameObject::Create("Hands");
  hands.transform().SetParent(&body.transform(), false);
  Animator& animator = hero.AddComponent<Animator>();
  animator.SetController(AnimatorControllerDef::FromJson(Json::parse(kPlayer), "player.json"));

  animator.SetTrigger("Run");
  runtime.loop().Frame(0.2);  // 0.3 s into Run at speed 1.5
  EXPECT_TRUE(animator.IsInState("Run"));
  // The curve climbs from 0 to 0.2 over 0.4 s, so at 0.3 s it stands at 0.2 * 0.3 / 0.4 = 0.15.
  EXPECT_NEAR(hands.transform().localPosition().y, 0.15f, 1e-5f);
  animator.SetFloat("RunBlend", 0.9f);
  // A frame of no length still weighs the transitions: 0.9 is above the threshold of 0.8, so the
  // state changes although no time passes.
  runtime.loop().Frame(0.0);
  EXPECT_TRUE(animator.IsInState("LeanRight"));
}

TEST(AnimatorControllerJson, BadFieldsAreReportedWithTheFileAndThePath) {
  struct Case {
    Json patch;
    std::string message;
  };
  // Builds a JSON Patch of one operation; a patch is an array even then, hence the Json::array
  // round the object. "replace" needs a path that exists, while "add" makes a new key or inserts
  // into an array.
  auto replace = [](const char* path, Json value) {
    return Json::array({{{"op", "replace"}, {"path", path}, {"value", value}}});
  };
  auto add = [](const char* path, Json value) {
    return Json::array({{{"op", "add"}, {"path", path}, {"value", value}}});
  };
  auto remove = [](const char* path) { return Json::array({{{"op", "remove"}, {"path", path}}}); };
  // Some cases rest on how a patch treats arrays. An "add" at /clips/1/curves/2 inserts before the
  // curve now there, so the new one follows the Body curve that keys localEulerAngles.z:
  // localRotation.w then keys rotation in a second way, and another localEulerAngles.z is a
  // duplicate. "/states/-" appends, which after four states gives index 4. 1e39 is positive but
  // beyond the range of a float, so it is refused like -1. A second key at 0.0 has the same time
  // as the first, and equal times are refused too.
  const std::vector<Case> cases = {
      {remove("/states"), "/states: expected an array, found nothing"},
      {replace("/states", Json::array()), "/states: expected an array with at least one entry, found an array"},
      {replace("/clips/0/length", -1), "/clips/0/length: expected a length in seconds above 0, found -1"},
      {replace("/clips/0/length", 1e39), "/clips/0/length: expected a length in seconds above 0, found 1e+39"},
      {replace("/clips/1/loop", "yes"), "/clips/1/loop: expected true or false, found \"yes\""},
      {add("/clips/0/lenght", 1), "/clips/0/lenght: unknown key, expected one of \"name\", \"length\""},
      {replace("/states/1/clip", "Rnu"), "/states/1/clip: expected the name of a clip in \"clips\", found \"Rnu\""},
      {replace("/states/0/name", ""), "/states/0/name: expected a name (a text that is not empty), found \"\""},
      {add("/states/-", Json{{"name", "Run"}}), "/states/4/name: expected a name no earlier state has, found \"Run\""},
      {replace("/defaultState", "Sleep"), "/defaultState: expected the name of a state in \"states\", found \"Sleep\""},
      {replace("/parameters/1/type", "bool"), "/parameters/1/type: expected \"trigger\" or \"float\", found \"bool\""},
      {replace("/transitions/0/to", "Fly"), "/transitions/0/to: expected the name of a state, found \"Fly\""},
      {replace("/transitions/0/trigger", "RunBlend"),
       "/transitions/0/trigger: expected the name of a trigger parameter, found \"RunBlend\""},
      {remove("/transitions/1/exitTime"),
       "/transitions/1: expected a \"trigger\", an \"exitTime\" or \"conditions\" to wait for, found an object"},
      {replace("/transitions/2/conditions/0", Json{{"parameter", "RunBlend"}}),
       "/transitions/2/conditions/0: expected one of \"greater\" or \"less\" with a threshold"},
      {replace("/clips/1/curves/0/path", "Body//Hands"),
       "/clips/1/curves/0/path: expected child names separated by '/', found \"Body//Hands\""},
      {replace("/clips/1/curves/0/property", "position.y"), "/clips/1/curves/0/property: expected a property such as"},
      {add("/clips/1/curves/2", Json{{"path", "Body"}, {"property", "localRotation.w"}, {"keys", {{0, 1}}}}),
       "/clips/1/curves/2/property: expected rotation keyed one way per path"},
      {add("/clips/1/curves/2", Json{{"path", "Body"}, {"property", "localEulerAngles.z"}, {"keys", {{0, 1}}}}),
       "/clips/1/curves/2/property: expected a property no earlier curve of this path keys"},
      {replace("/clips/1/curves/0/keys/1", Json::array({0.0, 1})),
       "/clips/1/curves/0/keys/1: expected a key later than the one before, found an array"},
      {replace("/clips/1/curves/0/keys/1/1", "up"), "/clips/1/curves/0/keys/1/1: expected a number, found \"up\""},
      {replace("/clips/1/curves/0/keys", Json::array()),
       "/clips/1/curves/0/keys: expected an array with at least one entry"},
      {replace("/clips/2/events/0/time", 1.5),
       "/clips/2/events/0/time: expected a normalised time from 0 to 1, found 1.5"},
      {replace("/clips/2/events/0", Json::array()), "/clips/2/events/0: expected an object, found an array"},
  };
  const Json base = Json::parse(kPlayer);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.patch.dump());
    try {
      // patch() returns a changed copy, so the base stays valid and no case carries over into the
      // next.
      AnimatorControllerDef::FromJson(base.patch(c.patch), "anims/player.json");
      // Reached when nothing was thrown. The failure is not fatal, so the remaining cases still
      // run.
      ADD_FAILURE() << "accepted";
    } catch (const Error& e) {
      // A search rather than an equality, because some cases give just the beginning of the
      // message, such as "expected a property such as".
      EXPECT_NE(std::string(e.what()).find("anims/player.json: " + c.message), std::string::npos) << e.what();
    }
  }
}

// These texts are valid JSON of the wrong kind, so parsing succeeds and the refusal has to come
// from FromJson, as the engine's own Error.
TEST(AnimatorControllerJson, AnythingButAnObjectIsRefused) {
  for (const char* text : {"[]", "null", "3", "\"controller\""}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(AnimatorControllerDef::FromJson(Json::parse(text), "a.json"), Error);
  }
  try {
    AnimatorControllerDef::FromJson(Json::array(), "a.json");
    ADD_FAILURE() << "accepted";
  } catch (const Error& e) {
    // Compared whole here: the file, the path, then what was expected and found. The root's path
    // is printed as a lone "/".
    EXPECT_STREQ(e.what(), "a.json: /: expected an object, found an array");
  }
}

}  // namespace
