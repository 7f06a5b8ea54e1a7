#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/RuntimeContext.h"
#include "engine/platform/PersistentDataPath.h"

using Engine::PersistentDataPath;

namespace {

// Restores the environment variables the test changed; the override and the application name
// belong to the test's own runtime.
class PersistentDataPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Remember("STICKSTRIDE_DATA_DIR");
    Remember("XDG_DATA_HOME");
    char pattern[] = "/tmp/stickstride-path-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    temp_ = pattern;
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    std::filesystem::remove_all(temp_);
  }
  void Remember(const std::string& name) {
    const char* v = std::getenv(name.c_str());
    saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
  }

  Engine::RuntimeContext runtime_;
  std::filesystem::path temp_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

bool IsUnder(const std::filesystem::path& path, const std::filesystem::path& root) {
  const auto relative = std::filesystem::weakly_canonical(path).lexically_relative(std::filesystem::weakly_canonical(root));
  return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

TEST_F(PersistentDataPathTest, TheSetterWinsOverTheEnvironmentWhichWinsOverSdl) {
  ::setenv("XDG_DATA_HOME", (temp_ / "xdg").c_str(), 1);
  ::unsetenv("STICKSTRIDE_DATA_DIR");
  PersistentDataPath::SetApplicationName("TestOrganisation", "TestGame");
  std::filesystem::path fromSdl = PersistentDataPath::Get();
  EXPECT_EQ(fromSdl.string().rfind((temp_ / "xdg").string(), 0), 0u) << fromSdl;
  EXPECT_NE(fromSdl.string().find("TestGame"), std::string::npos) << fromSdl;
  EXPECT_TRUE(std::filesystem::is_directory(fromSdl));  // SDL creates it

  ::setenv("STICKSTRIDE_DATA_DIR", (temp_ / "env").c_str(), 1);
  EXPECT_EQ(PersistentDataPath::Get(), temp_ / "env");

  PersistentDataPath::SetOverride(temp_ / "flag");
  EXPECT_EQ(PersistentDataPath::Get(), temp_ / "flag");
  PersistentDataPath::SetOverride({});
  EXPECT_EQ(PersistentDataPath::Get(), temp_ / "env");
}

// Every test program starts in a temporary home, so a run that names no folder cannot reach the
// player's own saves.
TEST_F(PersistentDataPathTest, WithoutAFolderGivenATestKeepsItsDataInATemporaryHomeNotThePlayersOwn) {
  ::unsetenv("STICKSTRIDE_DATA_DIR");
  const std::filesystem::path folder = PersistentDataPath::Get();
  const std::filesystem::path temp = std::filesystem::temp_directory_path();
  EXPECT_TRUE(IsUnder(folder, temp)) << folder;
  ASSERT_NE(std::getenv("HOME"), nullptr);
  EXPECT_TRUE(IsUnder(folder, std::getenv("HOME"))) << folder;
  const passwd* user = ::getpwuid(::getuid());
  if (user != nullptr && user->pw_dir != nullptr && !IsUnder(temp, user->pw_dir)) {
    EXPECT_FALSE(IsUnder(folder, user->pw_dir)) << folder << " is in the player's home " << user->pw_dir;
  }
}
