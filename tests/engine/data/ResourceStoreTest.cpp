/*
 * Checks against real files how the store turns a resource path into a file, and where its default
 * root comes from. The file tests create a TempAssets, write into it and point the fixture's store
 * at it with SetRoot before they load. The folder lives as long as that local object. The last
 * test changes the environment of the whole process and puts it back at its end.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "DataFixture.h"

using namespace DataTest;

namespace {

// A throw-away assets folder on disk.
struct TempAssets {
  // The object's address keeps two live instances in one process from sharing a folder.
  std::filesystem::path root =
      std::filesystem::temp_directory_path() /
      ("stickstride-assets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
       std::to_string(reinterpret_cast<std::uintptr_t>(this)));
  TempAssets() { std::filesystem::create_directories(root); }
  ~TempAssets() { std::filesystem::remove_all(root); }
  void Write(const std::string& relative, const std::string& text) const {
    std::filesystem::create_directories((root / relative).parent_path());
    // The temporary stream closes at the end of the statement, so the text is in the file before a
    // load can read it.
    std::ofstream(root / relative) << text;
  }
};

}  // namespace

TEST_F(DataFixture, ResourcePathsMapToFilesInTheFolderOfTheirKind) {
  TempAssets assets;
  assets.Write("settings/Common/GameRemoteSO.json", R"({"Title": "remote"})");
  assets.Write("settings/PlayerInputSettings.json", R"({"Title": "input"})");
  assets.Write("templates/Coin.json", R"({"name": "FromTemplates"})");
  assets.Write("levels/Coin.json", R"({"name": "FromLevels"})");
  assets.Write("levels/Level1.json", R"({"children": [{"template": "Coin"}]})");
  store.SetRoot(assets.root);

  EXPECT_EQ(store.Load<Tuning>("Common/GameRemoteSO")->Title, "remote");
  EXPECT_EQ(store.Load<Tuning>("PlayerInputSettings")->Title, "input");
  EXPECT_EQ(store.LoadTemplate("Coin")->root.name, "FromTemplates");  // templates/ is searched before levels/
  EXPECT_EQ(store.LoadTemplate("Level1")->file, "levels/Level1.json");
  EXPECT_EQ(store.LoadTemplate("Level1")->root.name, "Level1");  // a root without a name is named after its path
  EXPECT_EQ(store.TryLoad<Tuning>("Coin"), nullptr);             // not a settings record
  // Paths are refused for their form: "../settings/PlayerInputSettings" would lead from settings/
  // to a file written above, so looking for the file alone would let it through.
  for (const char* bad : {"", "/Coin", "Coin/", "../settings/PlayerInputSettings", "a/./b", "Coin.json", "a\\b"})
    EXPECT_THROW(store.Load<Tuning>(bad), Error) << bad;
}

TEST_F(DataFixture, HasLooksForAFileOfTheKindWithoutReadingIt) {
  TempAssets assets;
  assets.Write("levels/Level1.json", "not JSON: only a load reads it");
  assets.Write("settings/Tuned.json", "{}");
  store.SetRoot(assets.root);
  EXPECT_TRUE(store.Has<const TemplateDef>("Level1"));
  EXPECT_FALSE(store.Has<const TemplateDef>("Level2"));
  EXPECT_FALSE(store.Has<Tuning>("Level1"));  // not in settings/
  EXPECT_TRUE(store.Has<Tuning>("Tuned"));
  // A malformed path gives false here, while Load throws for one.
  EXPECT_FALSE(store.Has<const TemplateDef>("../levels/Level1"));
  // The load fails on the same file that Has reported as present, which shows that Has did not
  // parse it.
  EXPECT_THROW(store.LoadTemplate("Level1"), DataError);
}

TEST_F(DataFixture, TheAssetsRootComesFromTheEnvironmentFirst) {
  const char* old = std::getenv("STICKSTRIDE_ASSETS");
  // Copied because the pointer from getenv may no longer be valid once the variable is changed.
  std::string saved = old ? old : "";
  ::setenv("STICKSTRIDE_ASSETS", "/tmp/elsewhere/assets", 1);
  EXPECT_EQ(ResourceStore::DefaultRoot(), std::filesystem::path("/tmp/elsewhere/assets"));
  ::unsetenv("STICKSTRIDE_ASSETS");
  // Without it: beside the program when there is such a folder, else the source tree's.
  EXPECT_EQ(ResourceStore::DefaultRoot().filename(), "assets");
  // Restores the variable only if it was set, as it is already unset otherwise. The checks above
  // are EXPECTs, which carry on after a failure; an ASSERT would return before this line.
  if (old) ::setenv("STICKSTRIDE_ASSETS", saved.c_str(), 1);
}
