/*
 * Keeps one audio player per runtime context, starting with a silent one, and lets callers swap it
 * or reach it. Since SetBackEnd turns null into a fresh silent player, BackEnd can dereference
 * without a check.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/SilentAudioPlayer.h"
#include "engine/core/RuntimeContext.h"

namespace Engine {

namespace {
// One runtime's back end.
struct AudioBackEnd {
  std::shared_ptr<IAudioPlayer> installed = std::make_shared<SilentAudioPlayer>();
};

std::shared_ptr<IAudioPlayer>& Installed() { return RuntimeContext::Current().Get<AudioBackEnd>().installed; }
}  // namespace

std::shared_ptr<IAudioPlayer> AudioOutput::SetBackEnd(std::shared_ptr<IAudioPlayer> backEnd) {
  std::shared_ptr<IAudioPlayer>& installed = Installed();
  std::shared_ptr<IAudioPlayer> previous = std::move(installed);
  installed = backEnd ? std::move(backEnd) : std::make_shared<SilentAudioPlayer>();
  return previous;
}

IAudioPlayer& AudioOutput::BackEnd() { return *Installed(); }

}  // namespace Engine
