// The program run as a person runs it against the development server: --remote-config sends the
// fetch there, and the values it activated are in the data folder afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ChildProcess.h"
#include "DevServer.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(RemoteConfigProgram, TheCommandLinesAddressIsWhereTheHeadlessGameFetchesFrom) {
  const fs::path dir = fs::temp_directory_path() / ("stickstride-remote-program-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "saves");
  std::ofstream(dir / "values.json") << R"({"ad_inter_timeout": "75"})";
  DevTools::DevServerOptions serving;
  serving.remoteConfigFile = dir / "values.json";
  DevTools::DevServer server(serving);
  server.Start();

  E2e::ChildProcess program({STICKSTRIDE_PROGRAM, "--headless", "--data-dir", (dir / "saves").string(), "--quit-after",
                             "5", "--remote-config", server.Url("/remote-config")},
                            E2e::ProgramEnvironment({}), (dir / "program.log").string());
  ASSERT_TRUE(program.started());
  EXPECT_EQ(program.Wait(120s), 0) << E2e::ReadAll(dir / "program.log");
  EXPECT_EQ(server.remoteConfigRequests(), 1);
  EXPECT_EQ(E2e::ReadAll(dir / "saves" / "RemoteConfig" / "activated.json"), "{\n  \"ad_inter_timeout\": \"75\"\n}");
  fs::remove_all(dir);
}

}  // namespace
