/*
 * Checks which folder the game's data goes to: an override set in code, then STICKSTRIDE_DATA_DIR,
 * then a per-user folder built from XDG_DATA_HOME or HOME and the application's names, and at last
 * the working folder. The environment belongs to the whole process, so the fixture saves variables
 * before a test changes them and puts them back in TearDown. SetUp saves two of them; a test that
 * changes HOME has to call Remember for it first.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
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
    // A variable that was unset is unset again, not left as an empty string, which a program can
    // tell apart.
    for (const auto& [name, value] : saved_) value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    std::filesystem::remove_all(temp_);
  }
  void Remember(const std::string& name) {
    const char* v = std::getenv(name.c_str());
    // The value is copied because a later setenv may invalidate the pointer from getenv. nullopt
    // stands for a variable that was not set at all.
    saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
  }

  Engine::RuntimeContext runtime_;
  std::filesystem::path temp_;
  // Restored in order, so each name should be remembered once, before it is changed: a later entry
  // holding the changed value would win.
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Resolves symbolic links first, and accepts paths that do not exist yet. Against /tmp/a, the path
// /tmp/a/b becomes "b" and is under it, /tmp/c becomes "../c" and is not; the root itself becomes
// "." and counts as under.
bool IsUnder(const std::filesystem::path& path, const std::filesystem::path& root) {
  const auto relative = std::filesystem::weakly_canonical(path).lexically_relative(std::filesystem::weakly_canonical(root));
  return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

TEST_F(PersistentDataPathTest, TheSetterWinsOverTheEnvironmentWhichWinsOverThePerUserFolder) {
  ::setenv("XDG_DATA_HOME", (temp_ / "xdg").c_str(), 1);
  ::unsetenv("STICKSTRIDE_DATA_DIR");
  PersistentDataPath::SetApplicationName("TestOrganisation", "TestGame");
  // The closing slash matters: std::filesystem compares it as an extra empty element, so the same
  // path without it would not be equal.
  EXPECT_EQ(PersistentDataPath::Get(), temp_ / "xdg/TestOrganisation/TestGame/");

  ::setenv("STICKSTRIDE_DATA_DIR", (temp_ / "env").c_str(), 1);
  EXPECT_EQ(PersistentDataPath::Get(), temp_ / "env");

  PersistentDataPath::SetOverride(temp_ / "flag");
  EXPECT_EQ(PersistentDataPath::Get(), temp_ / "flag");
  // An empty path takes the override away, and the environment variable counts again.
  PersistentDataPath::SetOverride({});
  EXPECT_EQ(PersistentDataPath::Get(), temp_ / "env");
}

// Where the per-user folder is, from the environment, as SDL's desktop programs put theirs (a
// player's saves from before stay where they were); it is made, private to the player.
TEST_F(PersistentDataPathTest, ThePerUserFolderFollowsTheXdgDataHomeThenTheHomeFolder) {
  struct Case {
    const char* xdg;  // relative to the temporary folder; nullptr: unset
    const char* home;
    const char* organisation;
    const char* expected;
  };
  const Case cases[] = {
      {"xdg", "home", "Org", "xdg/Org/Game/"},
      {"xdg/", "home", "Org", "xdg/Org/Game/"},
      {"deep/er/xdg", "home", "Org", "deep/er/xdg/Org/Game/"},
      {nullptr, "home", "Org", "home/.local/share/Org/Game/"},
      {"", "home", "Org", "home/.local/share/Org/Game/"},  // an empty variable is unset
      {"xdg", "home", "", "xdg/Game/"},
  };
  Remember("HOME");
  ::unsetenv("STICKSTRIDE_DATA_DIR");
  for (const Case& c : cases) {
    const std::string where = std::string("XDG_DATA_HOME=") + (c.xdg ? c.xdg : "(unset)") + " organisation=" + c.organisation;
    // Three states: nullptr unsets the variable, "" sets it to an empty string, and other text
    // becomes a path below the temporary folder. Joining "" to that folder would give a real path
    // and miss the empty case.
    c.xdg ? ::setenv("XDG_DATA_HOME", (*c.xdg ? (temp_ / c.xdg).string() : "").c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", (temp_ / c.home).c_str(), 1);
    PersistentDataPath::SetApplicationName(c.organisation, "Game");
    const std::filesystem::path folder = PersistentDataPath::Get();
    EXPECT_EQ(folder, temp_ / c.expected) << where;
    EXPECT_TRUE(std::filesystem::is_directory(folder)) << where;
    // Masked to the permission bits, this asks for exactly 0700: the owner may do everything,
    // group and others nothing.
    EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all, std::filesystem::perms::owner_all) << where;
    // Clears what this case made, so the next one has to create its folder anew and cannot pass on
    // an old one.
    for (const char* made : {"xdg", "deep", "home"}) std::filesystem::remove_all(temp_ / made);
  }
}

TEST_F(PersistentDataPathTest, WithNoPerUserFolderTheWorkingFolderIsUsedWithAWarning) {
  Remember("HOME");
  ::unsetenv("STICKSTRIDE_DATA_DIR");
  ::unsetenv("HOME");
  ::unsetenv("XDG_DATA_HOME");
  Engine::LogCapture log;
  EXPECT_EQ(PersistentDataPath::Get(), std::filesystem::current_path());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "No per-user data folder (neither XDG_DATA_HOME nor HOME"));

  // A folder that cannot be made is the same case.
  ::setenv("XDG_DATA_HOME", "/proc/no-such-folder", 1);
  PersistentDataPath::SetApplicationName("Org", "Game");
  // /proc accepts no new folders, not even from root, so creating the folder fails whoever runs
  // the test.
  EXPECT_EQ(PersistentDataPath::Get(), std::filesystem::current_path());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Couldn't create directory '/proc/no-such-folder'"));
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
  // The account database gives the real home even when HOME points elsewhere. If the temporary
  // folder itself lies in that home, the check below could not hold, so it is left out.
  if (user != nullptr && user->pw_dir != nullptr && !IsUnder(temp, user->pw_dir)) {
    EXPECT_FALSE(IsUnder(folder, user->pw_dir)) << folder << " is in the player's home " << user->pw_dir;
  }
}
