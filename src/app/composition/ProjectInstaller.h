#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Installers {

/// The project context's own services, for the whole run: the scene loader the splash and
/// loading scenes use, the designers' sprite atlases, the application's event broadcaster (a copy
/// of its template, kept across scene changes) and the application controller that saves on a
/// focus loss and at shutdown (both made at start), a new coin-counter feed for each asker, the
/// coin-widget provider the game and UI scenes share, the frame-rate target (made at start), a new event
/// buffer and flusher for each analytics network that asks, and the HTTP client the outside
/// services share.
struct ProjectInstaller final : Engine::Di::Installer {
  /// Resource paths of what it loads.
  static constexpr const char* SPRITE_ATLASES = "SpriteAtlasesContainer";
  static constexpr const char* APP_EVENTS_BROADCASTER = "AppEventsBroadcaster";

  void InstallBindings(Engine::Di::Container& c) override;
};

}  // namespace Game::Installers
