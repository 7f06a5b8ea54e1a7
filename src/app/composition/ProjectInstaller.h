#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "game/session/GameAnalytics.h"
#include "ui/widgets/CoinWidgetProvider.h"

namespace Game::Installers {

/// The project context's own services that the game scene needs today: the coin-widget provider
/// that the game and UI scenes share. The scene loader, broadcaster, application controller and
/// quality controller join it with the application shell.
struct ProjectInstaller final : Engine::Di::Installer {
  void InstallBindings(Engine::Di::Container& c) override { c.Bind<UI::Widgets::CoinWidgetProvider>().AsSingle(); }
};

/// Analytics as far as the game session uses it (the level start); the networks come later.
struct AnalyticsInstaller final : Engine::Di::Installer {
  void InstallBindings(Engine::Di::Container& c) override { c.Bind<Analytics::GameAnalytics>().AsSingle(); }
};

}  // namespace Game::Installers
