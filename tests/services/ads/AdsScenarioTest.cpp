// The --ads scenario file (outside input) and the ad network's settings record.
#include <gtest/gtest.h>

#include <string>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/DataError.h"
#include "engine/data/MemoryAssetFiles.h"
#include "engine/data/ResourceStore.h"
#include "services/ads/AdsScenario.h"

namespace {

using Ads::AdsScenario;

TEST(AdsScenario, ReadsTheNetworksChangesAndTheRequestsInOrder) {
  // The "// " key passes as a note, whereas an unknown key such as "extra" in the refused cases is
  // an error.
  const AdsScenario s = AdsScenario::Parse(R"({"// ": "a note",
    "network": {"interstitialFill": 0, "loadDelay": 0.25, "failWhileShownAfter": -1, "seed": 9},
    "requests": [{"on": "GameScreen", "interstitial": "main_screen"}, {"at": 61.5, "rewarded": "bonus"},
                 {"at": 2, "window": "NoAds"}]})",
                                           "ads.json");
  Ads::AdNetworkBehaviour b;
  // Set beforehand to a value the scenario does not mention. ApplyTo must overwrite only the keys
  // that were given, and the explicit 0 of interstitialFill counts as given, not as absent.
  b.rewardedFill = 0.3;
  s.network.ApplyTo(b);
  EXPECT_EQ(b.interstitialFill, 0.0);
  EXPECT_EQ(b.rewardedFill, 0.3);  // not in the scenario: the settings' value stands
  EXPECT_EQ(b.loadDelay, 0.25);
  EXPECT_EQ(b.failWhileShownAfter, -1.0);
  EXPECT_EQ(b.seed, 9u);
  // The requests keep the order of the file and are not sorted by time: the one at 61.5 s stays
  // ahead of the one at 2 s.
  ASSERT_EQ(s.requests.size(), 3u);
  EXPECT_EQ(s.requests[0].on, "GameScreen");
  EXPECT_FALSE(s.requests[0].at.has_value());
  EXPECT_EQ(s.requests[0].kind, AdsScenario::Request::Kind::Interstitial);
  EXPECT_EQ(s.requests[0].placement, "main_screen");
  EXPECT_EQ(s.requests[1].at, 61.5);
  EXPECT_EQ(s.requests[1].kind, AdsScenario::Request::Kind::Rewarded);
  EXPECT_EQ(s.requests[1].placement, "bonus");
  EXPECT_EQ(s.requests[2].kind, AdsScenario::Request::Kind::Window);
  EXPECT_EQ(s.requests[2].window, "NoAds");
  // Both sections are optional, so an empty object is a valid scenario that changes nothing and
  // asks for nothing.
  EXPECT_TRUE(AdsScenario::Parse("{}", "empty.json").requests.empty());
}

struct BadScenario {
  const char* text;
  // Either the path to the faulty value, such as "/requests/1", or the wording of what was
  // expected there.
  const char* says;  // a part of the error's text
};

class BadScenarios : public ::testing::TestWithParam<BadScenario> {};

TEST_P(BadScenarios, AreRefusedNamingTheFileAndThePlace) {
  // Caught by hand and not with EXPECT_THROW because the text is checked as well; an exception of
  // another type escapes and fails the test.
  try {
    AdsScenario::Parse(GetParam().text, "bad.json");
    ADD_FAILURE() << "accepted: " << GetParam().text;
  } catch (const Engine::DataError& e) {
    EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(GetParam().says), std::string::npos) << e.what();
  }
}

// The cases sit just outside what is accepted: a share of 1.5 where 1 is the most, the string "1"
// where a number is wanted, both or neither of "at" and "on". 1e999 does not fit a double and is
// already refused by the parser. In the last case the faulty 5 is the second element, so its path
// ends in index 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadScenarios,
    ::testing::Values(BadScenario{"", "parse error"}, BadScenario{"[]", "an ads scenario object"},
                      BadScenario{R"({"network": {}, "extra": 1})", "/extra"},
                      BadScenario{R"({"network": {"ironSourceAndroidKey": "00000000"}})", "/network/ironSourceAndroidKey"},
                      BadScenario{R"({"network": {"interstitialFill": 1.5}})", "a share from 0 to 1"},
                      BadScenario{R"({"network": {"loadDelay": -1}})", "/network/loadDelay"},
                      BadScenario{R"({"network": {"loadDelay": "1"}})", "a number of seconds"},
                      BadScenario{R"({"network": {"autoCloseAfter": -2}})", "from -1 (never)"},
                      BadScenario{R"({"network": {"seed": -1}})", "/network/seed"},
                      BadScenario{R"({"requests": {}})", "an array of requests"},
                      BadScenario{R"({"requests": [{"interstitial": "main_screen"}]})", "exactly one of \"at\""},
                      BadScenario{R"({"requests": [{"at": 1, "on": "Main", "interstitial": "x"}]})", "/requests/0"},
                      BadScenario{R"({"requests": [{"at": 1}]})", "exactly one of \"interstitial\""},
                      BadScenario{R"({"requests": [{"at": 1, "rewarded": "a", "interstitial": "b"}]})", "exactly one of"},
                      BadScenario{R"({"requests": [{"at": 1, "interstitial": ""}]})", "1 to 64 characters"},
                      BadScenario{R"({"requests": [{"at": 1, "window": "Victory"}]})", "\"NoAds\""},
                      BadScenario{R"({"requests": [{"at": 1e999, "interstitial": "x"}]})", "number overflow"},
                      BadScenario{R"({"requests": [{"at": 1, "interstitial": "x"}, 5]})", "/requests/1"}));

TEST(AdsScenario, AFileThatIsNotOneIsADataError) {
  EXPECT_THROW(AdsScenario::Load("/nonexistent/ads.json"), Engine::DataError);
  // This device opens but never reaches an end, so the load has to give up by itself; reading
  // until the end of the file would hang the test.
  EXPECT_THROW(AdsScenario::Load("/dev/zero"), Engine::DataError);
}

TEST(AdNetworkSettings, TheShippedSettingsReadAndAFaultyKeyIsNamedButNeverQuoted) {
  Engine::ComponentRegistry components;
  Engine::ResourceStore store(components);
  store.SetRoot(std::filesystem::path(STICKSTRIDE_SOURCE_DIR) / "assets");
  auto shipped = store.Load<Ads::AdNetworkSettings>("AdNetworkSettings");
  EXPECT_TRUE(Ads::AdNetworkSettings::IsAppKey(shipped->ironSourceIosKey));
  EXPECT_TRUE(Ads::AdNetworkSettings::IsAppKey(shipped->ironSourceAndroidKey));
  EXPECT_NE(shipped->ironSourceIosKey, shipped->ironSourceAndroidKey);

  // Faulty in different ways: capital letters, seven characters, nine characters with an x, and
  // letters beyond f.
  for (const char* key : {"\"ABCDEF12\"", "\"1234567\"", "\"12345678x\"", "\"wxyz1234\""}) {
    auto files = std::make_shared<Engine::MemoryAssetFiles>();
    // The iOS key is well formed, so the error can only be about the Android one.
    files->Set("settings/AdNetworkSettings.json",
               std::string(R"({"ironSourceIosKey": "0123abcd", "ironSourceAndroidKey": )") + key + "}");
    // The same name was loaded from the shipped assets above, so the store must read it afresh
    // after the swap; a cached copy would end in the ADD_FAILURE below.
    store.SetFiles(files);
    try {
      store.Load<Ads::AdNetworkSettings>("AdNetworkSettings");
      ADD_FAILURE() << "accepted " << key;
    } catch (const Engine::DataError& e) {
      const std::string text = e.what();
      EXPECT_NE(text.find("/ironSourceAndroidKey"), std::string::npos) << text;
      // `key` still carries its JSON quotes: substr(1, 7) skips the opening one and takes seven
      // characters, which is the whole of the shortest key and the beginning of the others.
      EXPECT_EQ(text.find(std::string(key).substr(1, 7)), std::string::npos) << text;
    }
  }
}

}  // namespace
