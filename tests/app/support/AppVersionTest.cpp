// The version check: which minimal versions ask for an update, and texts that are no version.
#include <gtest/gtest.h>

#include "app/support/AppVersion.h"
#include "app/support/AppVersionComparerService.h"
#include "app/support/BuildVersion.h"
#include "engine/core/Log.h"

namespace {

using Support::AppVersionComparerService;

TEST(AppVersionComparer, ComparesTwoToFourNumbersWithAnAbsentPartBelowZero) {
  // Parts are compared as numbers from the left, and the first difference decides: 1.10 is above
  // 1.9, and 2.0 is above 1.99.99.99. An absent part ranks below a written zero, so 1.4 installed
  // against 1.4.0 asks for an update, while the reverse does not.
  const struct {
    const char* installed;
    const char* minimal;
    bool update;
  } cases[] = {
      {"1.4.0", "1.4.0", false},     {"1.4.0", "1.5", true},        {"1.4", "1.4.0", true},
      {"1.4.0", "1.4", false},       {"1.4.0", "1.4.0.0", true},    {"1.10", "1.9", false},
      {"1.9", "1.10", true},         {"2.0", "1.99.99.99", false},  {"0.0", "0.0.0.1", true},
      {"1.4.0.7", "1.4.1", true},    {"007.1", "7.1", false},       {"4294967295.0", "4294967295.1", true},
  };
  for (const auto& c : cases) {
    RemoteConfig::GameRemoteConfig config;
    config.minimalAppVersion = c.minimal;
    EXPECT_EQ(AppVersionComparerService(config, c.installed).IsUpdateApp(), c.update)
        << c.installed << " against " << c.minimal;
  }
}

TEST(AppVersionComparer, ATextThatIsNotTwoToFourNumbersIsLoggedAndAsksNoUpdate) {
  // The last two texts fail on range alone: 4294967295 is the largest part accepted above, and
  // 4294967296 is one more.
  for (const char* bad : {"", "1", "1.2.3.4.5", "1..2", ".1.2", "1.2.", "1.-2", "1.+2", " 1.2", "1.2 ", "v1.2", "1.2a",
                          "1,2", "4294967296.0", "99999999999999999999.1"}) {
    EXPECT_FALSE(Support::AppVersion::Parse(bad)) << '"' << bad << '"';
    // Each bad text takes either side in turn. The good partner is chosen so that a lenient
    // reading would show: 1.2a cut to 1.2 would ask 0.1 to update, and an unreadable installed
    // version taken as zero would fall below 1.0.
    for (bool badIsMinimal : {true, false}) {
      RemoteConfig::GameRemoteConfig config;
      config.minimalAppVersion = badIsMinimal ? bad : "1.0";
      Engine::LogCapture log;
      EXPECT_FALSE(AppVersionComparerService(config, badIsMinimal ? "0.1" : bad).IsUpdateApp()) << '"' << bad << '"';
      EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, std::string("\"") + bad + "\" is not a version"))
          << '"' << bad << '"';
    }
  }
}

TEST(AppVersionComparer, TheInstalledVersionIsTheBuildsOwn) {
  // Stops here if the build's own text does not parse, since the equality check below would then
  // pass without comparing anything.
  ASSERT_TRUE(Support::AppVersion::Parse(Support::BuildVersion())) << Support::BuildVersion();
  RemoteConfig::GameRemoteConfig config;
  config.minimalAppVersion = Support::BuildVersion();
  EXPECT_FALSE(AppVersionComparerService(config).IsUpdateApp());
  config.minimalAppVersion += ".1";
  EXPECT_EQ(AppVersionComparerService(config).IsUpdateApp(), Support::AppVersion::Parse(config.minimalAppVersion).has_value());
}

}  // namespace
