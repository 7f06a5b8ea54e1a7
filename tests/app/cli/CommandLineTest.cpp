/*
 * Checks the command line parser by handing it argument lists and looking at the one result each
 * call returns: the options when ok() holds, the error text when it does not. No test keeps state
 * between calls, so rows can be added or reordered freely. Refusals are matched on a fragment of
 * the message, which leaves the rest of the wording open to change.
 */
#include <gtest/gtest.h>

#include "app/cli/CommandLine.h"

using App::ParseCommandLine;

TEST(CommandLine, ReadsEveryFlag) {
  auto r = ParseCommandLine({"--headless", "--level", "3", "--data-dir", "/tmp/d", "--replay", "in.json",
                             "--record", "out.json", "--report", "-", "--quit-after", "12.5", "--screenshot",
                             "1.5:a.png", "--screenshot", "3:b.png", "--window", "720x1280", "--verbose", "--levels", "3",
                             "--quit-at-main-screen", "--ads", "scenario.json"});
  ASSERT_TRUE(r.ok()) << r.error;
  const auto& o = r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.level, 3);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.replayFile, "in.json");
  EXPECT_EQ(o.recordFile, "out.json");
  // A lone dash is taken as the value of --report and not as an option of its own.
  EXPECT_EQ(o.reportFile, "-");
  EXPECT_EQ(o.quitAfter, 12.5);
  // A repeated --screenshot adds an entry, and the entries keep their order. This check has to
  // stop the test on failure, because the next lines index the second entry: "3:b.png" splits at
  // the colon into 3.0 and "b.png".
  ASSERT_EQ(o.screenshots.size(), 2u);
  EXPECT_EQ(o.screenshots[1].seconds, 3.0);
  EXPECT_EQ(o.screenshots[1].file, "b.png");
  EXPECT_EQ(o.windowWidth, 720);
  EXPECT_EQ(o.windowHeight, 1280);
  EXPECT_TRUE(o.verbose);
  EXPECT_EQ(o.levels, 3);
  EXPECT_TRUE(o.quitAtMainScreen);
  EXPECT_EQ(o.adsFile, "scenario.json");
  // --check-data is left out of the long list above, so its default is seen here and its effect on
  // the next line.
  EXPECT_FALSE(o.checkData);
  EXPECT_TRUE(ParseCommandLine({"--check-data"}).options.checkData);
  EXPECT_FALSE(ParseCommandLine({"--headless"}).options.verbose);
  EXPECT_FALSE(ParseCommandLine({"--headless"}).options.quitAtMainScreen);
  EXPECT_EQ(ParseCommandLine({"--headless"}).options.levels, 1) << "one level unless told";
}

TEST(CommandLine, RefusesBadInputNamingTheFlag) {
  struct Case {
    std::vector<std::string> args;
    std::string fragment;
  };
  // A switch takes no value, so the word after it is read as an option of its own: in "--verbose
  // yes" the error names "yes". "nan" needs its row because the standard number conversions accept
  // it as a number. Scene names are matched with their case, so "rateusexample" is refused.
  const Case cases[] = {
      {{"--fly"}, "unknown option: --fly"},
      {{"--level"}, "--level needs a value"},
      {{"--level", "two"}, "--level needs a level number"},
      {{"--level", "-1"}, "--level"},
      {{"--levels", "0"}, "--levels needs a number of levels (1 or more)"},
      {{"--levels", "2.5"}, "--levels needs a number of levels"},
      {{"--levels"}, "--levels needs a value"},
      {{"--quit-after", "nan"}, "--quit-after"},
      {{"--quit-after", "-3"}, "--quit-after"},
      {{"--screenshot", "3"}, "SECONDS:FILE"},
      {{"--screenshot", "x:a.png"}, "SECONDS:FILE"},
      {{"--window", "540"}, "WIDTHxHEIGHT"},
      {{"--window", "10x10"}, "WIDTHxHEIGHT"},
      {{"--data-dir", ""}, "needs a folder"},
      {{"--ads", ""}, "--ads needs a file"},
      {{"--ads"}, "--ads needs a value"},
      {{"--verbose", "yes"}, "unknown option: yes"},
      {{"--verbose=1"}, "unknown option: --verbose=1"},
      {{"--quit-at-main-screen", "1"}, "unknown option: 1"},
      {{"--check-data", "levels"}, "unknown option: levels"},
      {{"--scene"}, "--scene needs a value"},
      {{"--scene", "Game"}, "--scene needs an example scene: RateUsExample, MovementExample"},
      {{"--scene", "rateusexample"}, "--scene needs an example scene"},
  };
  // Every row needs at least one argument, since args[0] labels its failure.
  for (const Case& c : cases) {
    auto r = ParseCommandLine(c.args);
    EXPECT_FALSE(r.ok()) << c.args[0];
    EXPECT_NE(r.error.find(c.fragment), std::string::npos) << r.error;
  }
}

TEST(CommandLine, PlaysOnlyTheExampleScenesOfItsTableAndTheGameWithoutOne) {
  EXPECT_FALSE(ParseCommandLine({"--headless"}).options.scene);
  // With an empty table the loop below would pass without checking anything.
  ASSERT_FALSE(App::ExampleScenes().empty());
  // The names come from the parser's own table, so a new scene is covered here without an edit.
  // The refusal test above spells out the first two names in order, and changing those does need
  // one.
  for (const std::string& name : App::ExampleScenes()) {
    auto r = ParseCommandLine({"--scene", name, "--headless"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.scene, name);
  }
  EXPECT_NE(App::UsageText().find("--scene NAME"), std::string::npos);
}

TEST(CommandLine, TakesTheServiceAddressesOnlyAsHttpAddresses) {
  using Field = std::optional<std::string> App::CommandLine::*;
  // The pointer to member pairs each option with the field it must fill, so one loop serves all
  // three and an option that wrote to another's field would fail.
  const struct {
    const char* option;
    Field field;
  } options[] = {{"--remote-config", &App::CommandLine::remoteConfig},
                 {"--geolocation", &App::CommandLine::geolocation},
                 {"--collector", &App::CommandLine::collector}};
  for (const auto& o : options) {
    SCOPED_TRACE(o.option);
    EXPECT_FALSE(ParseCommandLine({"--headless"}).options.*o.field) << "the setting's address unless told";
    for (const char* url : {"http://127.0.0.1:8787/remote-config", "https://config.example.com/values"}) {
      auto r = ParseCommandLine({o.option, url});
      ASSERT_TRUE(r.ok()) << r.error;
      EXPECT_EQ(r.options.*o.field, url);
    }
    // The first text is the host and port accepted above without its scheme, so the scheme alone
    // decides that case.
    for (const char* url : {"127.0.0.1:8787", "ftp://host/x", ""}) {
      auto r = ParseCommandLine({o.option, url});
      EXPECT_FALSE(r.ok()) << url;
      // The message must begin this phrase with the option under test, so a check shared by the
      // three options still has to name the right one.
      EXPECT_NE(r.error.find(std::string(o.option) + " needs an http:// or https:// address"), std::string::npos)
          << r.error;
    }
  }
}
