// The program run as a person runs it against the development server: --remote-config sends the
// fetch there, and the values it activated are in the data folder afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "ChildProcess.h"
#include "DevServer.h"
#include "RemoteValuesServer.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(RemoteConfigProgram, TheCommandLinesAddressIsWhereTheHeadlessGameFetchesFrom) {
  E2e::RemoteValuesServer remote("remote-program", R"({"ad_inter_timeout": "75"})");
  const fs::path log = remote.dir() / "program.log";

  // Nobody presses, so the level waits; the run is stopped once the values are kept.
  E2e::ChildProcess program({STICKSTRIDE_PROGRAM, "--headless", "--data-dir", remote.saves().string(), "--quit-after",
                             "100000", "--remote-config", remote.url()},
                            E2e::ProgramEnvironment({}), log.string());
  ASSERT_TRUE(program.started());
  EXPECT_TRUE(E2e::StopWhen(program, [&] { return fs::exists(remote.kept()); }, 60s)) << E2e::ReadAll(log);
  EXPECT_EQ(program.Wait(120s), 128 + SIGTERM) << E2e::ReadAll(log);
  EXPECT_EQ(remote.server().remoteConfigRequests(), 1);
  EXPECT_EQ(E2e::ReadAll(remote.kept()), "{\n  \"ad_inter_timeout\": \"75\"\n}");
}

// A program copied somewhere without its HTTP module still plays: the fetch fails with one line
// that says what is missing, and the game goes on with the values it has.
TEST(RemoteConfigProgram, WithoutTheHttpModuleBesideItTheRunSaysSoOnceAndPlaysOn) {
  const fs::path dir = fs::temp_directory_path() / ("stickstride-remote-alone-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "saves");
  fs::create_directories(dir / "alone");
  const fs::path alone = dir / "alone" / "stickstride";
  std::error_code ec;
  fs::create_hard_link(STICKSTRIDE_PROGRAM, alone, ec);
  if (ec) fs::copy_file(STICKSTRIDE_PROGRAM, alone);
  DevTools::DevServer server{DevTools::DevServerOptions{}};
  server.Start();

  E2e::ChildProcess program({alone.string(), "--headless", "--data-dir", (dir / "saves").string(), "--quit-after", "5",
                             "--remote-config", server.Url("/remote-config")},
                            E2e::ProgramEnvironment({{"STICKSTRIDE_ASSETS", (fs::path(STICKSTRIDE_SOURCE_DIR) / "assets").string()}}),
                            (dir / "program.log").string());
  ASSERT_TRUE(program.started());
  EXPECT_EQ(program.Wait(120s), 0) << E2e::ReadAll(dir / "program.log");
  const std::string log = E2e::ReadAll(dir / "program.log");
  const std::string line = "HTTP is unavailable, every request fails: cannot load " + (dir / "alone" / "libstickstride_http.so").string();
  const auto first = log.find(line);
  EXPECT_NE(first, std::string::npos) << log;
  EXPECT_EQ(log.find("HTTP is unavailable, every request fails", first + 1), std::string::npos) << log;
  EXPECT_EQ(server.remoteConfigRequests(), 0);
  EXPECT_FALSE(fs::exists(dir / "saves" / "RemoteConfig" / "activated.json"));
  fs::remove_all(dir);
}

}  // namespace
