#pragma once
#include <string>

#include "engine/core/Event.h"

namespace Engine {
class Window;
}

namespace App {

class GameRun;

/// F5 in a window run: the level on show is built again from its file as it is on disk now, with
/// the templates it places, so a designer sees an edit at once; the player's progress and wallet
/// are left as they are, and the main screen comes back as after a restart. The file is read and
/// checked in full (and the level built once aside) before the one on show goes: an edit that
/// does not validate is logged and the old level stays. Settings records and the level list are
/// read at start only. The key is taken from the window; the rebuild waits for the gap between
/// two frames (Apply). Frame thread only.
class LevelReload {
 public:
  explicit LevelReload(Engine::Window& window);
  ~LevelReload();
  LevelReload(const LevelReload&) = delete;
  LevelReload& operator=(const LevelReload&) = delete;

  /// Between frames: rebuilds the level if F5 was pressed since the last call.
  void Apply(GameRun& run);

 private:
  void Reload(GameRun& run);

  Engine::Window& window_;
  Engine::EventId keyId_;
  bool requested_ = false;
};

}  // namespace App
