// Route files of the replay pilot: what a route means, and the faults a hand-written one can
// have, each refused with the file and the place.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "RouteFile.h"
#include "engine/data/DataError.h"
#include "engine/data/DataFaultOf.h"

namespace {

using Tools::Route;

// Points are [z, x] and are sorted by z, here to (0, 0), (20, 2), (30, -1). At z 10 the target
// lies halfway from 0 to 2, so 1; at z 25 it lies halfway from 2 to -1, so 0.5. Before the first
// point and after the last, the x of that end point holds.
TEST(RouteFile, PointsAndPressesAreSortedAndTheAcrossPlaceIsInterpolatedAndHeldBeyondTheEnds) {
  const Route route = Route::Parse(
      R"({"level": 3, "path": [[20, 2], [0, 0], [30, -1]], "presses": [47.5, 42], "lookahead": 2, "quitAfter": 90})",
      "r.json");
  EXPECT_EQ(route.level, 3);
  EXPECT_FLOAT_EQ(route.lookahead, 2.0f);
  EXPECT_DOUBLE_EQ(route.quitAfter, 90.0);
  ASSERT_EQ(route.path.size(), 3u);
  EXPECT_EQ(route.path.front(), std::make_pair(0.0f, 0.0f));
  EXPECT_EQ(route.presses, (std::vector<float>{42.0f, 47.5f}));
  EXPECT_FLOAT_EQ(route.TargetX(-5), 0.0f);
  EXPECT_FLOAT_EQ(route.TargetX(10), 1.0f);
  EXPECT_FLOAT_EQ(route.TargetX(25), 0.5f);
  EXPECT_FLOAT_EQ(route.TargetX(100), -1.0f);
}

TEST(RouteFile, AnEmptyObjectIsTheFirstLevelRunDownTheMiddle) {
  const Route route = Route::Parse("{}", "r.json");
  EXPECT_EQ(route.level, 1);
  EXPECT_TRUE(route.presses.empty());
  EXPECT_FLOAT_EQ(route.TargetX(50), 0.0f);
}

// One faulty route. The name becomes part of the test's name, so it must be unique in the list and
// use only letters and digits.
struct BadRoute {
  const char* name;
  const char* text;
  const char* fault;  // the error's text after "r.json: "
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadRoute; without it a failure would show the struct as raw bytes.
void PrintTo(const BadRoute& c, std::ostream* os) { *os << "route '" << c.text << "'"; }

class RouteFileFault : public testing::TestWithParam<BadRoute> {};

TEST_P(RouteFileFault, IsRefusedWithTheFileAndThePlace) {
  try {
    Route::Parse(GetParam().text, "r.json");
    FAIL() << "accepted " << GetParam().text;
  } catch (const Engine::DataError& e) {
    EXPECT_EQ(e.file(), "r.json");
    // Compares just the start of the message, so a row can stop before details such as the list of
    // allowed keys or the exact limits.
    EXPECT_THAT(e.what(), testing::StartsWith(std::string("r.json: ") + GetParam().fault));
  }
}

// The part before the colon is the place in the route, with indices from 0: "/path/0/1" is the x
// of the first point. Text that is not JSON has no place to name. An unknown key is refused rather
// than skipped, so a typing slip cannot quietly drop part of a route, and 1e300 is a valid number
// refused for its range.
INSTANTIATE_TEST_SUITE_P(
    Faults, RouteFileFault,
    testing::Values(BadRoute{"EmptyText", "", "expected valid JSON"},
                    BadRoute{"NotAnObject", "[1, 2]", "/: expected a route object"},
                    BadRoute{"MisspeltKey", R"({"pressess": [1]})", "/pressess: expected a key of a route (one of:"},
                    BadRoute{"LevelZero", R"({"level": 0})", "/level: expected the level as players count it from 1"},
                    BadRoute{"LevelFraction", R"({"level": 2.5})", "/level: expected a whole number"},
                    BadRoute{"LevelText", R"({"level": "3"})", "/level: expected a whole number"},
                    BadRoute{"PathNumber", R"({"path": 5})", "/path: expected an array of [z, x] points"},
                    BadRoute{"PathEmpty", R"({"path": []})", "/path: expected at least one [z, x] point"},
                    BadRoute{"PointOfOne", R"({"path": [[0, 0], [1]]})", "/path/1: expected a [z, x] point"},
                    BadRoute{"PointText", R"({"path": [[0, "x"]]})", "/path/0/1: expected a number"},
                    BadRoute{"PointFarAway", R"({"path": [[1e300, 0]]})", "/path/0/0: expected metres along from"},
                    BadRoute{"PressNull", R"({"presses": [1, null]})", "/presses/1: expected a number"},
                    BadRoute{"PressesObject", R"({"presses": {"a": 1}})", "/presses: expected an array"},
                    BadRoute{"QuitAtOnce", R"({"quitAfter": 0})", "/quitAfter: expected game seconds from"},
                    BadRoute{"LookBehind", R"({"lookahead": -1})", "/lookahead: expected metres ahead from"}),
    [](const testing::TestParamInfo<BadRoute>& info) { return std::string(info.param.name); });

TEST(RouteFile, AMissingFileIsRefusedByName) {
  const std::string missing = (std::filesystem::temp_directory_path() / "stickstride-no-such-route.json").string();
  EXPECT_THROW(Route::Load(missing), Engine::DataError);
}

TEST(RouteFile, OnlyARegularFileOrAPipeOfAtMost1MiBIsRead) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("stickstride-routes-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string huge = (dir / "huge.json").string();
  // resize_file needs an existing file, so an empty one is made first and then stretched to one
  // byte over the limit without writing its content.
  std::ofstream(huge).close();
  std::filesystem::resize_file(huge, Route::kMaxFileBytes + 1);
  struct Case {
    std::string path, fault;
  };
  // The device never reaches an end, so it has to be refused by its kind and not by reading until
  // the limit of a file's size is known.
  const Case cases[] = {
      {"/dev/zero", "/dev/zero: expected a readable route file (/dev/zero is a device, not a regular file or a pipe)"},
      {dir.string(), dir.string() + ": expected a readable route file (" + dir.string() +
                         " is a directory, not a regular file or a pipe)"},
      {huge, huge + ": expected a readable route file (" + huge + " is larger than 1 MiB)"},
  };
  // The whole message is compared here, including the path, which appears both as the file and
  // within the reason.
  for (const Case& c : cases) EXPECT_EQ(TestSupport::DataFaultOf([&] { Route::Load(c.path); }), c.fault);
  std::filesystem::remove_all(dir);
}

TEST(RouteFile, EveryRouteOfTheLevelsReads) {
  const std::filesystem::path routes = std::filesystem::path(STICKSTRIDE_SOURCE_DIR) / "tools" / "routes";
  int read = 0;
  for (const auto& entry : std::filesystem::directory_iterator(routes)) {
    // Every entry of the folder is loaded, so anything placed there that is not a valid route
    // fails this test.
    EXPECT_NO_THROW(Route::Load(entry.path().string())) << entry.path();
    ++read;
  }
  // Without a lower bound, an empty folder would pass, as the loop would check nothing.
  EXPECT_GE(read, 16);
}

// A play step must be followed by a press, and a press needs a play before it: the first route
// breaks off with a focus step, the second starts with the press.
TEST(RouteFile, StepsPlayLevelsEachFollowedByTheButtonOfItsEndWindow) {
  EXPECT_THROW(Route::Parse(R"({"steps": [{"play": {}}, {"focus": 0}]})", "r.json"), Engine::DataError);
  EXPECT_THROW(Route::Parse(R"({"steps": [{"press": "A"}]})", "r.json"), Engine::DataError);
  const Route route = Route::Parse(
      R"({"steps": [{"play": {}}, {"press": "A"}, {"wait": 5}, {"play": "level2.json"}, {"press": "B"}]})", "r.json");
  // Only play steps count as levels, so five steps make two. The second play is at index 3, after
  // play, press and wait, and names a file where the first holds its route inline.
  EXPECT_EQ(route.levels(), 2);
  EXPECT_EQ(route.steps[3].legFile, "level2.json");
}

}  // namespace
