/*
 * Follows a settings file from JSON text to a Tuning record: how values are read, which ones are
 * refused and how records are shared. Put supplies the files, store.Load reads one by its path,
 * and FaultOf catches the message when that fails. Fallback and Prefab name other assets that are
 * read as part of the same load, so their files must be put in place first, and a fault in one of
 * them surfaces through the record that named it.
 */
#include <cmath>
#include <limits>

#include "DataFixture.h"

using namespace DataTest;

namespace {

// Gives a value to each Tuning field except Untouched, which must keep its initial value. Curve
// keys come in two forms, an object or a [time, value] pair, and an infinite tangent is a string
// because JSON has no number for it. The second reward leaves out Count.
const char* kEveryValue = R"({
  "// note": "notes are skipped",
  "$note": "these too",
  "Enabled": true,
  "Lives": -2,
  "Layer": 255,
  "ForwardSpeed": 7.5,
  "Balance": 0.125,
  "Title": "Stick run",
  "Offset2": [1, 2],
  "Offset3": [1, 2, 3],
  "Offset4": [1, 2, 3, 4],
  "Turn": [0, 90, 0],
  "Tint": [1, 0.5, 0.25],
  "Fog": "#FF000080",
  "JumpCurve": [{"time": 0, "value": 0, "outTangent": 2}, [1, 1], {"time": 2, "value": 5, "inTangent": "Infinity"}],
  "StartMode": "JumpUsingStick",
  "Steps": [3, 1, 2],
  "Rewards": [{"ItemId": "coins", "Count": 5}, {"ItemId": "keys"}],
  "RewardData": {"ItemId": "coins"},
  "Fallback": "Common/Fallback",
  "Prefab": "Coin"
})";

}  // namespace

TEST_F(DataFixture, SettingsRecordReadsEveryValueTypeAndKeepsInitialValuesOfFieldsLeftOut) {
  Put("settings/Tuning.json", kEveryValue);
  Put("settings/Common/Fallback.json", R"({"Lives": 9})");
  Put("templates/Coin.json", R"({"components": [{"type": "Stick"}]})");

  std::shared_ptr<Tuning> t = store.Load<Tuning>("Tuning");
  EXPECT_TRUE(t->Enabled);
  EXPECT_EQ(t->Lives, -2);
  EXPECT_EQ(t->Layer, 255);
  EXPECT_FLOAT_EQ(t->ForwardSpeed, 7.5f);
  EXPECT_DOUBLE_EQ(t->Balance, 0.125);
  EXPECT_EQ(t->Title, "Stick run");
  EXPECT_EQ(t->Offset2.y, 2.0f);
  EXPECT_EQ(t->Offset3.z, 3.0f);
  EXPECT_EQ(t->Offset4.w, 4.0f);
  // Euler degrees: a quarter turn about y takes forward (+z) to right (+x).
  Vector3 turned = t->Turn * Vector3::forward;
  EXPECT_NEAR(turned.x, 1.0f, 1e-5f);
  EXPECT_NEAR(turned.z, 0.0f, 1e-5f);
  // Three numbers give red, green and blue; alpha is filled in as 1.
  EXPECT_EQ(t->Tint, Color(1.0f, 0.5f, 0.25f, 1.0f));
  EXPECT_FLOAT_EQ(t->Fog.r, 1.0f);
  // The last two digits of "#FF000080" are the alpha: hex 80 is 128, and 128 / 255 is about 0.502,
  // not exactly one half.
  EXPECT_NEAR(t->Fog.a, 128.0f / 255.0f, 1e-6f);
  // An ASSERT, because the lines below index keys up to 2 and must not run on a shorter curve.
  ASSERT_EQ(t->JumpCurve.length(), 3);
  EXPECT_FLOAT_EQ(t->JumpCurve.keys()[0].outTangent, 2.0f);
  EXPECT_TRUE(std::isinf(t->JumpCurve.keys()[2].inTangent));
  // Time 1 falls exactly on the middle key [1, 1], so the result is 1 whatever the tangents on
  // either side.
  EXPECT_FLOAT_EQ(t->JumpCurve.Evaluate(1.0f), 1.0f);
  EXPECT_EQ(t->StartMode, Mode::JumpUsingStick);
  EXPECT_EQ(t->Steps, (std::vector<int>{3, 1, 2}));
  ASSERT_EQ(t->Rewards.size(), 2u);
  EXPECT_EQ(t->Rewards[0].Count, 5);
  EXPECT_EQ(t->Rewards[1].ItemId, "keys");
  // A field left out of a list element keeps that element's own initial value, just as in the
  // record itself.
  EXPECT_EQ(t->Rewards[1].Count, 0);
  EXPECT_EQ(t->RewardData.ItemId, "coins");
  // Stops the test if the reference is empty, before the lines below follow it.
  ASSERT_TRUE(t->Fallback);
  EXPECT_EQ(t->Fallback.path(), "Common/Fallback");
  EXPECT_EQ(t->Fallback->Lives, 9);
  EXPECT_EQ(t->Fallback->ForwardSpeed, 5.0f);  // left out there: the initial value
  ASSERT_TRUE(t->Prefab);
  // The path "Coin" has no folder or extension; the file found for it shows that the template was
  // looked up in templates/.
  EXPECT_EQ(t->Prefab->file, "templates/Coin.json");
  EXPECT_EQ(t->Untouched, 42.0f);
}

TEST_F(DataFixture, SettingsRecordsAreReadOnceAndSharedByPath) {
  Put("settings/Tuning.json", R"({"Lives": 1, "Fallback": "Base", "Rewards": []})");
  Put("settings/Base.json", R"({"Fallback": null})");
  auto first = store.Load<Tuning>("Tuning");
  // The file still says 1, so reading 7 through a later Load proves that the record was not read
  // again.
  first->Lives = 7;  // a run-time write stays in memory and is seen by every holder
  EXPECT_EQ(store.Load<Tuning>("Tuning"), first);
  EXPECT_EQ(store.Load<Tuning>("Tuning")->Lives, 7);
  // Loading "Base" by its own path gives the very object that the Fallback field holds, so direct
  // loads and references share one record.
  EXPECT_EQ(store.Load<Tuning>("Base"), first->Fallback.shared());
  // null is accepted for a reference and leaves it empty.
  EXPECT_FALSE(store.Load<Tuning>("Base")->Fallback);
  // TryLoad answers a missing record with null, whereas Load throws an Error that names it.
  EXPECT_EQ(store.TryLoad<Tuning>("Nowhere"), nullptr);
  try {
    store.Load<Tuning>("Nowhere");
    // FAIL records the failure and returns from the test; it throws nothing that the catch below
    // could take for the expected error.
    FAIL() << "a missing record loads";
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find("No settings record \"Nowhere\""), std::string::npos) << e.what();
  }
}

// Each faulty value names the file, the JSON path and what was expected there.
TEST_F(DataFixture, FaultyValuesAreReportedWithFileJsonPathAndExpectation) {
  // A null fault marks the case whose message is checked only by its beginning.
  struct Case {
    const char* json;
    const char* fault;
  };
  // The place is as deep as the fault: a wrong length names the whole array (/Offset3), a wrong
  // element its index (/Offset3/1), and a wrong root "/". 1e300 fits a double but exceeds the
  // largest float, about 3.4e38, and 3000000000 is above 2147483647. null is refused for a string,
  // although references accept it. An unknown key is answered with the known fields. A fault in a
  // referenced file names that file first, then the field that led there.
  const Case cases[] = {
      {R"({"ForwardSpeed": "fast"})", "settings/Bad.json: /ForwardSpeed: expected a number"},
      {R"({"ForwardSpeed": 1e300})", "settings/Bad.json: /ForwardSpeed: expected a number within the range of a float"},
      {R"({"Enabled": 1})", "settings/Bad.json: /Enabled: expected true or false"},
      {R"({"Lives": 1.5})", "settings/Bad.json: /Lives: expected a whole number from -2147483648 to 2147483647"},
      {R"({"Lives": 3000000000})", "settings/Bad.json: /Lives: expected a whole number from -2147483648 to 2147483647"},
      {R"({"Layer": -1})", "settings/Bad.json: /Layer: expected a whole number from 0 to 255"},
      {R"({"Title": null})", "settings/Bad.json: /Title: expected a string"},
      {R"({"Offset3": [1, 2]})", "settings/Bad.json: /Offset3: expected an array of 3 numbers [x, y, z]"},
      {R"({"Offset3": [1, "2", 3]})", "settings/Bad.json: /Offset3/1: expected a number"},
      {R"({"Turn": {"y": 90}})",
       "settings/Bad.json: /Turn: expected Euler angles in degrees, an array of 3 numbers [x, y, z]"},
      {R"({"Tint": "#12345"})",
       "settings/Bad.json: /Tint: expected a colour: [r, g, b], [r, g, b, a] (0 to 1) or \"#RRGGBB\" / \"#RRGGBBAA\" "
       "(got \"#12345\")"},
      {R"({"JumpCurve": [{"time": 0}]})",
       "settings/Bad.json: /JumpCurve/0: expected an object with the member \"value\""},
      {R"({"JumpCurve": [{"time": 0, "value": 1, "inTangent": "steep"}]})",
       "settings/Bad.json: /JumpCurve/0/inTangent: expected a tangent: a number, \"Infinity\" or \"-Infinity\" (a "
       "step)"},
      {R"({"StartMode": "Run"})",
       "settings/Bad.json: /StartMode: expected one of: Walk, Slide, JumpUsingStick (got \"Run\")"},
      {R"({"StartMode": 1})", "settings/Bad.json: /StartMode: expected one of: Walk, Slide, JumpUsingStick"},
      {R"({"Steps": {"0": 1}})", "settings/Bad.json: /Steps: expected an array"},
      {R"({"Rewards": [{"ItemId": "coins"}, {"Count": "many"}]})",
       "settings/Bad.json: /Rewards/1/Count: expected a whole number from -2147483648 to 2147483647"},
      {R"({"RewardData": {"Item": "coins"}})",
       "settings/Bad.json: /RewardData/Item: expected a field of Reward (one of: ItemId, Count)"},
      {R"({"Livs": 3})",
       "settings/Bad.json: /Livs: expected a field of Tuning (one of: Enabled, Lives, Layer, "
       "ForwardSpeed, Balance, Title, Offset2, Offset3, Offset4, Turn, Tint, Fog, JumpCurve, "
       "StartMode, Steps, Rewards, RewardData, Fallback, Prefab, Untouched)"},
      {R"([1, 2])", "settings/Bad.json: /: expected an object of Tuning fields"},
      {R"({"Fallback": "Missing"})",
       "settings/Bad.json: /Fallback: expected the path of an existing settings record (\"Missing\" is not in "
       "settings/)"},
      {R"({"Fallback": "../secrets"})",
       "settings/Bad.json: /Fallback: expected a resource path such as \"Common/GameRemoteSO\" (names separated by "
       "\"/\", no \"..\", no extension; got \"../secrets\")"},
      {R"({"Prefab": "Missing"})",
       "settings/Bad.json: /Prefab: expected the path of an existing template (\"Missing\" is not in templates/, "
       "levels/ or ui/)"},
      {R"({"Fallback": "Faulty"})",
       "settings/Faulty.json: /Lives: expected a whole number from -2147483648 to 2147483647 "
       "(reached from settings/Bad.json: /Fallback)"},
      {R"({"Lives": 1,})", nullptr},  // syntax: checked below, nlohmann words the details
  };
  // Sound JSON with a wrong value, read only by the case whose Fallback names it.
  Put("settings/Faulty.json", R"({"Lives": "none"})");
  for (const Case& c : cases) {
    // Each case replaces the same file and loads the same path, so the test depends on a failed
    // load leaving no record behind to be returned for the next case.
    Put("settings/Bad.json", c.json);
    std::string fault = FaultOf([&] { store.Load<Tuning>("Bad"); });
    if (c.fault) {
      EXPECT_EQ(fault, c.fault) << c.json;
    } else {
      // In {"Lives": 1,} the comma is character 12 and the closing brace 13, where the parser
      // wanted another name. Only the start is compared, since the rest is the library's wording.
      EXPECT_EQ(fault.rfind("settings/Bad.json: expected valid JSON (parse error at line 1, column 13", 0), 0u)
          << fault;
    }
  }
}

// Reading A needs B, which needs A again while A is still unfinished. The fault belongs to B's
// field, which closes the circle, and the chain lists the paths in the order they were entered.
TEST_F(DataFixture, RecordsThatReferToEachOtherInACircleAreRefused) {
  Put("settings/A.json", R"({"Fallback": "B"})");
  Put("settings/B.json", R"({"Fallback": "A"})");
  EXPECT_EQ(FaultOf([&] { store.Load<Tuning>("A"); }),
            "settings/B.json: /Fallback: expected a reference that does not lead back to an asset being read "
            "(A -> B -> A) (reached from settings/A.json: /Fallback)");
  // The store is not left half-way: a sound file still loads afterwards.
  Put("settings/B.json", R"({"Fallback": null})");
  // B now ends the chain, so A loads with its reference set. Had the failed load left A or B
  // marked as being read, this would be refused as a circle again.
  EXPECT_TRUE(store.Load<Tuning>("A")->Fallback);
}
