#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "game/session/GameAnalytics.h"

namespace Game::Installers {

/// The project context's own services, for the whole run: the scene loader the splash and
/// loading scenes use, the designers' sprite atlases, the application's event broadcaster (a copy
/// of its template, kept across scene changes) and the application controller that saves on a
/// focus loss and at shutdown (both made at start), a new coin-counter feed for each asker, the
/// coin-widget provider the game and UI scenes share, the frame-rate target (made at start), and
/// the HTTP client the outside services share.
struct ProjectInstaller final : Engine::Di::Installer {
  /// Resource paths of what it loads.
  static constexpr const char* SPRITE_ATLASES = "SpriteAtlasesContainer";
  static constexpr const char* APP_EVENTS_BROADCASTER = "AppEventsBroadcaster";

  void InstallBindings(Engine::Di::Container& c) override;
};

/// Analytics as far as the game session uses it (the level start); the networks come later.
struct AnalyticsInstaller final : Engine::Di::Installer {
  void InstallBindings(Engine::Di::Container& c) override { c.Bind<Analytics::GameAnalytics>().AsSingle(); }
};

}  // namespace Game::Installers
