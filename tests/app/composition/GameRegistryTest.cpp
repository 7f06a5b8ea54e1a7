/*
 * Runs the game's two registration functions on empty registries, one for components and one for
 * installers, then looks up a hand-written list of names in each. The lookups depend on both
 * registrations having finished, so those come first and end the test if they throw.
 */
#include <gtest/gtest.h>

#include "app/composition/GameRegistry.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/InstallerRegistry.h"

// Every module registers its own component names; together they must not collide, and the
// names the game's designer files use must all be there.
TEST(GameRegistry, EveryModuleRegistersItsNamesWithoutACollision) {
  // Local registries start empty, so a collision found here comes from the game's own
  // registrations and not from another test.
  Engine::ComponentRegistry components;
  Engine::InstallerRegistry installers;
  ASSERT_NO_THROW(Game::Installers::RegisterGameComponents(components));
  ASSERT_NO_THROW(Game::Installers::RegisterGameInstallers(installers));
  // Find gives null for an unknown name, and the name is printed with the failure. Renaming a
  // registered component therefore fails here until the list, and the designer files that use the
  // old name, follow.
  for (const char* name : {"Animator", "Rigidbody", "BoxCollider", "MeshRenderer", "Camera", "RectTransform", "Button",
                           "VignetteRenderer", "PlayerView", "StickView", "GroundChecker", "TriggerHandler",
                           "LevelView", "CoinObject", "PhysicsCoinObject", "ScalesController", "CameraFollower",
                           "CameraLinker", "URLButton", "CoinWidgetLinker", "MaskableProgress", "PageIndicator",
                           "NumberedPanel", "AppEventsBroadcaster", "PersistentSceneObject", "LoadingBarWidget", "ShopView",
                           "ShopShowroomPage", "ShopListElement", "ItemPreviewDrawer", "ShopViewListener", "ShopButton",
                           "ShopScreenControls"})
    EXPECT_NE(components.Find(name), nullptr) << name;
  // Installers are looked up in their own registry, so a name added to the component list above
  // would not be found there.
  for (const char* name : {"SaveSystemInstaller", "UserProfileInstaller", "GameSavesInstaller", "SettingsInstaller",
                           "ProjectInstaller", "AnalyticsInstaller", "GameSceneInstaller", "SplashSceneInstaller",
                           "LoadingSceneInstaller", "RemoteConfigInstaller", "IntegrationInstaller", "ShopSettingsInstaller",
                           "ShopDependencyInstaller", "GameShopInstaller"})
    EXPECT_NE(installers.Find(name), nullptr) << name;
}
