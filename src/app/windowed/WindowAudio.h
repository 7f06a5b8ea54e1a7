#pragma once
#include <memory>

namespace Engine {
class IAudioPlayer;
class Runtime;
}  // namespace Engine

namespace App {

/// A window run's sound: SDL's audio device, mixed by the engine, installed as the runtime's audio back
/// end while this lives. When no device opens, one warning says why and the run stays silent
/// (the runtime keeps its silent back end). Make it before the game run and let it go after.
class WindowAudio {
 public:
  explicit WindowAudio(Engine::Runtime& runtime);
  ~WindowAudio();
  WindowAudio(const WindowAudio&) = delete;
  WindowAudio& operator=(const WindowAudio&) = delete;

  /// True when the sound device opened.
  bool open() const { return open_; }

 private:
  Engine::Runtime& runtime_;
  bool open_ = false;
};

}  // namespace App
