#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/IAudioPlayer.h"

struct Mix_Chunk;

namespace Engine {

/// Sound through SDL's audio device, mixed by SDL_mixer: 22.05 kHz 16-bit mono asked for, the
/// format of the game's clips (the device may change the rate and channels; clips are converted
/// to what it gives, and SDL converts the mix to the hardware's format),
/// 15 effect voices and one voice kept for the music. Each clip is converted to the device's
/// format, and to its pitch, once in AddClip; the chunk plays straight from that buffer.
/// SDL_AUDIODRIVER chooses the device as usual ("dummy" plays into nothing, "disk" into a file).
/// Frame thread only; the mixing runs on SDL's audio thread.
class SdlMixerAudioPlayer final : public IAudioPlayer {
 public:
  /// Opens the audio device; raises Engine::Error saying why when it cannot.
  SdlMixerAudioPlayer();
  ~SdlMixerAudioPlayer() override;
  SdlMixerAudioPlayer(const SdlMixerAudioPlayer&) = delete;
  SdlMixerAudioPlayer& operator=(const SdlMixerAudioPlayer&) = delete;

  AudioClipId AddClip(const PcmClip& clip, float pitch = 1.0f) override;
  void Play(AudioClipId clip, float volume) override;
  void PlayMusic(AudioClipId clip, float volume) override;
  void StopAll() override;

  int deviceRate() const { return rate_; }
  int deviceChannels() const { return channels_; }

 private:
  struct Clip {
    std::vector<std::int16_t> samples;  // in the device's format; the chunk points into it
    Mix_Chunk* chunk = nullptr;
  };
  Mix_Chunk* ChunkOf(AudioClipId clip) const;

  std::vector<Clip> clips_;
  int rate_ = 0;
  int channels_ = 0;
};

}  // namespace Engine
