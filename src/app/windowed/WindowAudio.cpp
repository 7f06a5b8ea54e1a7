#include "app/windowed/WindowAudio.h"

#include "engine/audio/AudioOutput.h"
#include "engine/audio/sdl/SdlAudioPlayer.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

namespace App {

WindowAudio::WindowAudio(Engine::Runtime& runtime) : runtime_(runtime) {
  Engine::Runtime::Scope current(runtime_);
  try {
    Engine::AudioOutput::SetBackEnd(std::make_shared<Engine::SdlAudioPlayer>());
    open_ = true;
  } catch (const Engine::Error& e) {
    Engine::Log::Warning("sound", std::string("The game plays without sound: ") + e.what());
  }
}

// The device closes here, after the game's scenes have let go of their clips.
WindowAudio::~WindowAudio() {
  Engine::Runtime::Scope current(runtime_);
  Engine::AudioOutput::SetBackEnd(nullptr);
}

}  // namespace App
