// Composition of the save container, the profile and the level progress through their installers.
#include <gtest/gtest.h>

#include "engine/di/Container.h"
#include "engine/platform/PersistentDataPath.h"
#include "engine/scene/Runtime.h"
#include "game/session/GameSavesInstaller.h"
#include "game/session/LevelProgressData.h"
#include "game/session/LevelProgressDataDecorator.h"
#include "shared/profile/BaseUserProfileModel.h"
#include "shared/profile/Currencies.h"
#include "shared/profile/UserProfileInstaller.h"
#include "shared/save/SaveSystemInstaller.h"
#include "shared/save/SaveTestSupport.h"

using namespace Game::Saves::Coins;
using QuorlinCommon::SaveSystem::DataContainer;
using QuorlinCommon::UserProfile::BaseUserProfileModel;

namespace {

// A project context of the game over a temporary data folder.
class SaveInstallersTest : public ::testing::Test {
 protected:
  // The override is set in the body, after both members are constructed, because it needs the path
  // of temp_ and has to follow whatever data folder runtime_ set up for itself.
  SaveInstallersTest() { Engine::PersistentDataPath::SetOverride(temp_.Path()); }

  // Each call builds a fresh container over the same folder, so a second call stands for the next
  // launch. The save system goes first because GameSavesInstaller throws when no save container is
  // bound.
  std::unique_ptr<Engine::Di::Container> Compose() {
    auto c = std::make_unique<Engine::Di::Container>();
    c->Install<QuorlinCommon::SaveSystem::SaveSystemInstaller>();
    c->Install<QuorlinCommon::UserProfile::UserProfileInstaller>();
    c->Install<Game::Saves::GameSavesInstaller>();
    c->Start();
    return c;
  }

  Engine::Runtime runtime_;  // its own data folder
  SaveTestSupport::TempFolder temp_;
};

}  // namespace

// No test line calls Save(), so the three files must come from composing and starting the
// container alone.
TEST_F(SaveInstallersTest, AFirstStartLeavesAFileOfDefaultsForEveryRegisteredRecord) {
  auto c = Compose();
  EXPECT_EQ(SaveTestSupport::FolderNames(temp_.Path() / "Saves"),
            (std::vector<std::string>{"LevelProgressData.sav", "UserData.sav", "UserInventory.sav"}));
  EXPECT_EQ(c->Resolve<BaseUserProfileModel>().GetCurrencyCount(QuorlinCommon::UserProfile::Currencies::COINS), 0);
  EXPECT_EQ(c->Resolve<ILevelInfo>().LevelNumber(), 0);
}

TEST_F(SaveInstallersTest, OneDecoratorServesBothInterfacesAndWrapsTheRegisteredRecord) {
  auto c = Compose();
  auto& decorator = c->Resolve<LevelProgressDataDecorator>();
  // The cast matters: an interface base can sit at a different address than the whole decorator,
  // so both sides are compared as the same base type.
  EXPECT_EQ(&c->Resolve<ILevelInfo>(), static_cast<ILevelInfo*>(&decorator));
  EXPECT_EQ(&c->Resolve<ILevelProgressSaveable>(), static_cast<ILevelProgressSaveable*>(&decorator));
  int updates = 0;
  c->Resolve<ILevelInfo>().SubscribeLevelNumberUpdate([&] { ++updates; });
  c->Resolve<ILevelProgressSaveable>().AddLevelNumber(2);
  EXPECT_EQ(updates, 1);

  // The record held by the save container already shows 0 + 2 = 2 before any save, so the
  // decorator wraps that record and not a copy.
  auto& saves = c->Resolve<DataContainer>();
  EXPECT_EQ(saves.GetData<LevelProgressData>().LevelNumber(), 2);
  c->Resolve<BaseUserProfileModel>().TryUpdateWallet("coins", 40);
  saves.Save();
  // The first container is destroyed before the second is composed, so the values checked below
  // can only have come through the files.
  c.reset();
  c = Compose();  // the next start
  EXPECT_EQ(c->Resolve<ILevelInfo>().LevelNumber(), 2);
  EXPECT_EQ(c->Resolve<BaseUserProfileModel>().GetCurrencyCount("coins"), 40);
}

TEST_F(SaveInstallersTest, RegisteringBeforeTheSaveContainerIsBoundFails) {
  // A bare container without the save system: the throw comes from Install() itself, before any
  // Start().
  Engine::Di::Container c;
  EXPECT_THROW(c.Install<Game::Saves::GameSavesInstaller>(), Engine::Error);
}
