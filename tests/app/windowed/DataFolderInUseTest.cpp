// A game refuses a data folder that another one is using, before it reads any save.
#include <gtest/gtest.h>

#include "WindowedTestSupport.h"
#include "app/run/GameRun.h"
#include "engine/core/Error.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/scene/Runtime.h"

namespace {

using namespace WindowedTest;

TEST(DataFolderInUse, ASecondGameOnOneDataFolderStopsWithAClearMessageAndTheFirstKeepsItsSaves) {
  TempSaves saves("in-use");
  Engine::Runtime runtime;
  Engine::PersistentDataPath::SetOverride(saves.path());
  {
    Engine::DataFolderLock other;  // stands for a game running on the folder
    ASSERT_EQ(other.Take(saves.path()), Engine::DataFolderLock::Outcome::Held);
    try {
      App::GameRun run(runtime, kAssets, 0);
      ADD_FAILURE() << "the second game started";
    } catch (const Engine::Error& e) {
      EXPECT_NE(std::string(e.what()).find("The data folder \"" + saves.path().string() + "\" is in use"),
                std::string::npos)
          << e.what();
    }
    EXPECT_FALSE(fs::exists(saves.path() / "Saves")) << "no save was read or written";
  }
  // Once the other game is gone, the folder is free.
  App::GameRun run(runtime, kAssets, 0);
  EXPECT_TRUE(fs::exists(saves.path() / "Saves"));
  run.Finish();
}

}  // namespace
