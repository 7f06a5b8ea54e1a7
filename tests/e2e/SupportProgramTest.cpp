// The program against outside services, as a person runs it: --geolocation sends the one region
// lookup of a run to its host, and a remote minimal version above the build's opens the update
// window over the main screen at the next start (the run that fetched it started before it came).
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "RemoteValuesServer.h"
#include "engine/net/LoopbackServers.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Every "windows" event of a run's report, each as the stack's names joined by spaces.
std::vector<std::string> WindowStacks(const fs::path& report) {
  std::vector<std::string> stacks;
  const auto json = nlohmann::json::parse(E2e::ReadAll(report));
  for (const auto& event : json.at("events")) {
    if (event.at("event") != "windows") continue;
    std::string names;
    for (const auto& name : event.at("value")) {
      if (!names.empty()) names += ' ';
      names += name.get<std::string>();
    }
    stacks.push_back(names);
  }
  return stacks;
}

TEST(SupportProgram, TheRegionIsLookedUpOnceAtTheHostGivenAndAHigherRemoteMinimumOpensTheUpdateWindow) {
  E2e::RemoteValuesServer config("support-program", R"({"minimal_app_version": "99.0"})");
  const fs::path& dir = config.dir();
  LoopbackServers::TestServer geolocation;
  std::atomic<int> lookups = 0;
  geolocation.server.Get("/json/", [&](const httplib::Request&, httplib::Response& response) {
    ++lookups;
    response.set_content(R"({"country":"Utopia","countryCode":"UT"})", "application/json");
  });
  geolocation.Start();

  auto run = [&](std::vector<std::string> extra, const char* name, const std::function<bool()>& until) {
    // With `until`, nobody presses and the level waits until it holds (the answers from outside
    // have come); without, five game seconds.
    std::vector<std::string> args{STICKSTRIDE_PROGRAM, "--headless", "--data-dir", config.saves().string(),
                                  "--quit-after", until ? "100000" : "5", "--report",
                                  (dir / (std::string(name) + ".json")).string()};
    args.insert(args.end(), extra.begin(), extra.end());
    const fs::path log = dir / (std::string(name) + ".log");
    E2e::ChildProcess program(args, E2e::ProgramEnvironment({}), log.string());
    ASSERT_TRUE(program.started());
    if (until) {
      EXPECT_TRUE(E2e::StopWhen(program, until, 60s)) << E2e::ReadAll(log);
    }
    EXPECT_EQ(program.Wait(120s), until ? 128 + SIGTERM : 0) << E2e::ReadAll(log);
  };
  const fs::path kept = config.kept();
  run({"--remote-config", config.url(), "--geolocation", geolocation.Url("")}, "first",
      [&] { return lookups.load() == 1 && fs::exists(kept); });
  EXPECT_EQ(lookups.load(), 1);
  EXPECT_EQ(config.server().remoteConfigRequests(), 1);
  const std::vector<std::string> first = WindowStacks(dir / "first.json");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.front(), "MainScreen");

  run({}, "second", nullptr);  // starts from the kept values, with no lookup host
  EXPECT_EQ(lookups.load(), 1);
  EXPECT_EQ(WindowStacks(dir / "second.json"), (std::vector<std::string>{"MainScreen", "MainScreen AppUpdate"}));
}

}  // namespace
