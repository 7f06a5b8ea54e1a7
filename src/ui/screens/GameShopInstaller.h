#pragma once
#include "engine/data/AssetRef.h"
#include "engine/data/Fields.h"
#include "engine/data/TemplateDef.h"
#include "engine/di/Installer.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/ShopLooks.h"

namespace UI::Windows {

/// The game's shop: the unlock services the module leaves to the game, asked in this order (a
/// rewarded advertisement for "reward" items, then keys, then coins) with their reward manager;
/// with `screen`, the host that builds that screen under `screenParent` on its first open; with
/// `looks`, the runner dressed in the looks equipped (the game scene's session must be visible).
/// The shop's own installers run before.
struct GameShopInstaller final : Engine::Di::Installer {
  Engine::AssetRef<const Engine::TemplateDef> screen;
  Engine::Ui::RectTransform* screenParent = nullptr;
  Engine::GameObject* coveredWhileOpen = nullptr;
  Engine::AssetRef<ShopLooks> looks;

  void InstallBindings(Engine::Di::Container& c) override;

  static void Describe(Engine::Fields<GameShopInstaller>& f) {
    f.Field("screen", &GameShopInstaller::screen)
        .Field("screenParent", &GameShopInstaller::screenParent)
        .Field("coveredWhileOpen", &GameShopInstaller::coveredWhileOpen)
        .Field("looks", &GameShopInstaller::looks);
  }
};

}  // namespace UI::Windows
