#include <gtest/gtest.h>
#include <stdlib.h>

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
