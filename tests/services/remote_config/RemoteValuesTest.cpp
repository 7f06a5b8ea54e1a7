// Reading what a server or the activated-values file says, converting it to the fields' types,
// and the placement lists.
#include <gtest/gtest.h>

#include <limits>

#include "RemoteConfigFixture.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/DataError.h"
#include "engine/data/MemoryAssetFiles.h"
#include "engine/data/ResourceStore.h"
#include "services/remote_config/AdPlacements.h"
#include "services/remote_config/ConfigValue.h"
#include "services/remote_config/RemoteValues.h"

namespace {

using RemoteConfig::AdPlacements;
using RemoteConfig::ConfigValue;
using RemoteConfig::RemoteValue;
using RemoteConfig::RemoteValues;
using RemoteConfig::RemoteValueType;
using Json = Engine::Json;

// The keys come back as "b" then "a", which is not alphabetical order, so values kept in a sorted
// map would fail here. The input also has a null and a repeated name, the two things that make the
// kept keys fewer than the members written.
TEST(RemoteValues, ReadsAnObjectOfKeysInTheServersOrderAndWritesItBackTheSame) {
  std::string why;
  auto values = RemoteValues::Read(R"({"b": "1", "a": {"value": ["x"]}, "gone": null, "b": 2})", why);
  ASSERT_TRUE(values) << why;
  EXPECT_EQ(values->Keys(), (std::vector<std::string>{"b", "a"})) << "null publishes nothing; a repeat keeps its place";
  EXPECT_FALSE(values->Has("gone"));
  EXPECT_EQ(values->Find("b")->json(), Json(2)) << "a repeated name takes its last value";
  // The written text is compared with the text of a second read and not with the input, because
  // writing leaves out the null member and the first "b". What must hold is that reading and
  // writing again changes nothing more.
  auto again = RemoteValues::Read(values->Text(), why);
  ASSERT_TRUE(again) << why;
  EXPECT_EQ(again->Text(), values->Text());
  // An object without members is a valid answer with no keys, unlike the refused texts below. The
  // result is dereferenced at once, so a refusal is not an acceptable outcome here.
  EXPECT_EQ(RemoteValues::Read("{}", why)->size(), 0u);
}

TEST(RemoteValues, RefusesWhatIsNotAnObjectOfValuesSayingWhy) {
  struct Case {
    // A std::string and not a const char*, because two of the rows build their text at run time.
    std::string text;
    const char* why;
  };
  // The byte 0xFF can't occur in UTF-8, so that row fails as JSON even though its quotes and
  // braces match. The nested row puts 100 arrays inside the object, well over the 64 levels
  // allowed. The last row wraps kMaxBytes letters in 9 more characters, so the whole text is just
  // over the limit although the string inside it is not.
  const Case cases[] = {
      {"", "it is not JSON"},
      {"{\"a\": ", "it is not JSON"},
      {"[1, 2]", "it is a JSON array, not an object of keys and values"},
      {"\"ad_inter_timeout\"", "it is a JSON string"},
      {"{\"a\": \"\xff\"}", "it is not JSON"},
      {"{\"a\": " + std::string(100, '[') + std::string(100, ']') + "}", "it nests deeper than 64 levels"},
      {"{\"a\": \"" + std::string(RemoteValues::kMaxBytes, 'x') + "\"}", "it is larger than 64 KiB"},
  };
  for (const Case& c : cases) {
    // Cut to 40 characters so that a failure in the oversized row doesn't print the whole text.
    SCOPED_TRACE(c.text.substr(0, 40));
    // Declared inside the loop, so a reason left by one row can't satisfy the check of the next.
    std::string why;
    EXPECT_FALSE(RemoteValues::Read(c.text, why));
    // Looked for as a part of the message, which may say more than the table does.
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
  }
}

// Every row is read as all four types, because one stored value may be asked for as any of them
// and each conversion succeeds or fails by itself. "2.5", for example, is text and a real number
// but neither a whole number nor a flag.
TEST(ConfigValue, ConvertsAsTheServiceDoesAndGivesNothingForWhatDoesNotConvert) {
  // One constant serves all three optional columns, since nullopt converts to an empty optional of
  // whichever type the column has.
  constexpr auto kNone = std::nullopt;
  struct Case {
    const char* json;
    std::string text;
    std::optional<std::int64_t> whole;
    std::optional<double> real;
    std::optional<bool> flag;
  };
  // Spaces around a number are ignored when it is converted but stay in the text, and one leading
  // sign is accepted, not two. 9223372036854775808 is 2^63, one more than a signed 64-bit number
  // can hold, so it converts only to a double; the same goes for 2^64 - 1 further down. 30.0
  // counts as whole because it has no fraction, yet its text keeps the ".0". The numbers 1 and 0
  // can be flags, while 30 is neither true nor false.
  const Case cases[] = {
      {R"("30")", "30", 30, 30.0, kNone},
      {R"(" -7 ")", " -7 ", -7, -7.0, kNone},
      {R"("+5")", "+5", 5, 5.0, kNone},
      {R"("+-5")", "+-5", kNone, kNone, kNone},
      {R"("2.5")", "2.5", kNone, 2.5, kNone},
      {R"("soon")", "soon", kNone, kNone, kNone},
      {R"("")", "", kNone, kNone, false},
      {R"("1")", "1", 1, 1.0, true},
      {R"("TRUE")", "TRUE", kNone, kNone, true},
      {R"("off")", "off", kNone, kNone, false},
      {R"("inf")", "inf", kNone, kNone, kNone},
      {R"("9223372036854775808")", "9223372036854775808", kNone, 9223372036854775808.0, kNone},
      {"30", "30", 30, 30.0, kNone},
      {"30.0", "30.0", 30, 30.0, kNone},
      {"0", "0", 0, 0.0, false},
      {"1e300", "1e+300", kNone, 1e300, kNone},
      {"18446744073709551615", "18446744073709551615", kNone, 18446744073709551615.0, kNone},
      {"true", "true", kNone, kNone, true},
      {R"({"value":["main_screen"]})", R"({"value":["main_screen"]})", kNone, kNone, kNone},
      {"[1]", "[1]", kNone, kNone, kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const ConfigValue value(Json::parse(c.json));
    EXPECT_EQ(value.StringValue(), c.text);
    EXPECT_EQ(value.LongValue(), c.whole);
    // Compared exactly, without a tolerance: the text and the literal in the table round to the
    // same nearest double, even for 2^64 - 1, which a double can't hold precisely.
    EXPECT_EQ(value.DoubleValue(), c.real);
    EXPECT_EQ(value.BooleanValue(), c.flag);
  }
}

// No fetch is started in this test, so the answers can come only from the file, which is written
// before the service is constructed.
TEST(FirebaseRemoteConfig, AnswersFromTheActiveValuesInTheRequestedType) {
  Engine::RuntimeContext runtime;
  RemoteConfigTests::TempFolder data;
  RemoteConfigTests::WriteFile(data.Path() / "RemoteConfig" / "activated.json",
                               R"({"n": "4294967326", "r": "0.25", "b": "yes", "t": 42})");
  Engine::HttpClient http;
  RemoteConfig::RemoteConfigService service(http, "", data.Path());
  RemoteConfigTests::ManualReadiness readiness;
  RemoteConfig::FirebaseRemoteConfig provider(service, readiness);
  EXPECT_TRUE(provider.HasKey("n"));
  EXPECT_FALSE(provider.HasKey("ad_inter_timeout"));
  // 4294967326 is 2^32 + 30, so its low 32 bits are 30. The next line asks for the same key as 64
  // bits and gets the full number.
  EXPECT_EQ(provider.GetValue("n", RemoteValueType::Int32), RemoteValue(std::int32_t{30})) << "cut to 32 bits";
  EXPECT_EQ(provider.GetValue("n", RemoteValueType::Int64), RemoteValue(std::int64_t{4294967326}));
  // 0.25 is a power of two and exact in both float and double, so equality is a fair check for
  // either type.
  EXPECT_EQ(provider.GetValue("r", RemoteValueType::Single), RemoteValue(0.25f));
  EXPECT_EQ(provider.GetValue("r", RemoteValueType::Double), RemoteValue(0.25));
  EXPECT_EQ(provider.GetValue("b", RemoteValueType::Bool), RemoteValue(true));
  EXPECT_EQ(provider.GetValue("t", RemoteValueType::Text), RemoteValue(std::string("42")));
  // "yes" is a flag but not a number. A key that is present but can't be converted gives the same
  // empty answer as a missing key, so a caller who needs to tell them apart has to ask HasKey.
  EXPECT_EQ(provider.GetValue("b", RemoteValueType::Int32), std::nullopt);
  EXPECT_EQ(provider.GetValue("missing", RemoteValueType::Text), std::nullopt);
}

TEST(AdPlacements, AListOfNamesIsReadAndAnythingElseIsRefusedSayingWhy) {
  struct Case {
    const char* text;
    bool read;
    std::vector<std::string> names;
    const char* why;  // for a refusal, or a list with names left out
  };
  // A missing "value" is read as an empty list, but a "value" of another type is refused. In the
  // mixed list 7 and null are dropped and counted, giving "2 of its names", while "a" and "b" keep
  // their order; that is the one accepted row that also leaves a message.
  const Case cases[] = {
      {R"({"value":["a","b"]})", true, {"a", "b"}, ""},
      {R"({"value":[]})", true, {}, ""},
      {"{}", true, {}, ""},
      {R"({"value":["a",7,null,"b"]})", true, {"a", "b"}, "2 of its names are not strings"},
      {"", false, {}, "it is empty"},
      {"main_screen", false, {}, "not a JSON object"},
      {R"(["main_screen"])", false, {}, "not a JSON object"},
      {R"({"value":"main_screen"})", false, {}, "its \"value\" is not a list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string why;
    std::optional<AdPlacements> placements = AdPlacements::FromText(c.text, why);
    ASSERT_EQ(placements.has_value(), c.read) << why;
    if (placements) {
      EXPECT_EQ(placements->value, c.names);
    }
    // Searching for an empty string finds it at position 0, so rows with no expected reason pass
    // here whatever the message says.
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
  }
  std::string why;
  AdPlacements placements = *AdPlacements::FromText(R"({"value":["a","b"]})", why);
  EXPECT_TRUE(placements.HasPlacement("b"));
  EXPECT_FALSE(placements.HasPlacement("B")) << "case counts";
  EXPECT_FALSE(placements.HasPlacement("c"));
}

TEST(GameRemoteConfig, TheDesignersAssetMustGiveEveryFieldAndItsCopiesStartFresh) {
  Engine::RuntimeContext runtime;
  Engine::ComponentRegistry components;
  auto files = std::make_shared<Engine::MemoryAssetFiles>();
  Engine::ResourceStore store(components, files);
  // The placement fields are strings that contain JSON of their own, which is why the quotes
  // inside them are escaped even in a raw literal.
  const std::string whole = R"({
    "requeryAttemptsCount": 3, "exponentialBackoffCoefficient": 2, "minimalAppVersion": "1.2",
    "interTimeoutAfterInter": 30, "interTimeoutAfterReward": 31, "interTimeoutAfterOpenApp": 32,
    "interPlacements": "{\"value\":[\"main_screen\"]}", "interMinLevel": 2, "interEnabled": true,
    "rewardedPlacements": "{}", "rewardedEnabled": false,
    "bannerPlacements": "{}", "bannerMinLevel": 3, "bannerEnabled": false})";
  // The file is stored with its folder and extension, while Load is given only the part between
  // "settings/" and ".json".
  files->Set("settings/Common/GameRemoteSO.json", whole);
  auto asset = store.Load<RemoteConfig::GameRemoteConfig>("Common/GameRemoteSO");
  EXPECT_EQ(asset->interTimeoutAfterReward, 31);
  EXPECT_EQ(asset->requeryAttemptsCount, 3);
  RemoteConfig::GameRemoteConfig copy(*asset);
  EXPECT_EQ(copy.minimalAppVersion, "1.2");
  EXPECT_EQ(copy.exponentialBackoffCoefficient, 2);
  EXPECT_TRUE(copy.RemoteKeys().empty()) << "a copy is not initialised yet";
  EXPECT_EQ(copy.OnUpdated.Count(), 1u) << "one observer that does nothing, none of the asset's";

  std::string missing = whole;
  // The searched text must match the spelling and spacing in the JSON above. If the two drift
  // apart, find returns npos and replace throws std::out_of_range before the asset is ever loaded.
  missing.replace(missing.find("\"bannerMinLevel\": 3, "), std::string("\"bannerMinLevel\": 3, ").size(), "");
  files->Set("settings/Common/Partial.json", missing);
  try {
    store.Load<RemoteConfig::GameRemoteConfig>("Common/Partial");
    // Reached only when Load returns normally, since a DataError jumps straight to the handler.
    ADD_FAILURE() << "an asset without bannerMinLevel was taken";
  } catch (const Engine::DataError& e) {
    EXPECT_NE(std::string(e.what()).find("\"bannerMinLevel\" is missing"), std::string::npos) << e.what();
  }
}

}  // namespace
