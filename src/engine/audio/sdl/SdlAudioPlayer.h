#pragma once
#include <SDL_audio.h>

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/audio/IAudioPlayer.h"

namespace Engine {

/// Sound through SDL's own audio device, mixed here: 22.05 kHz 16-bit mono asked for, the
/// format of the game's clips (the device may change the rate and channels; clips are converted
/// to what it gives, and SDL converts the mix to the hardware's format), 15 effect voices and one
/// voice kept for the music. A handful of voices summed with a volume each is all the game needs:
/// a mixing library would bring decoders and synthesisers (and their memory) that it never uses.
/// Each clip is converted to the device's format, and to its pitch, once in AddClip; voices play
/// straight from that buffer. SDL_AUDIODRIVER chooses the device as usual ("dummy" plays into
/// nothing, "disk" into a file). Frame thread only; the mixing runs on SDL's audio thread, which
/// the frame thread locks out while it changes a voice.
class SdlAudioPlayer final : public IAudioPlayer {
 public:
  /// Opens the audio device; raises Engine::Error saying why when it cannot.
  SdlAudioPlayer();
  ~SdlAudioPlayer() override;
  SdlAudioPlayer(const SdlAudioPlayer&) = delete;
  SdlAudioPlayer& operator=(const SdlAudioPlayer&) = delete;

  AudioClipId AddClip(const PcmClip& clip, float pitch = 1.0f) override;
  void Play(AudioClipId clip, float volume) override;
  void PlayMusic(AudioClipId clip, float volume) override;
  void StopAll() override;

  int deviceRate() const { return rate_; }
  int deviceChannels() const { return channels_; }

 private:
  struct Voice {
    const std::vector<std::int16_t>* samples = nullptr;  // none: the voice is free
    std::size_t at = 0;
    int volume = 0;  // 0..256
    bool loops = false;
    std::uint64_t started = 0;  // which play this is, to find the oldest
  };
  static void Fill(void* self, Uint8* stream, int bytes);
  void Mix(std::int16_t* out, std::size_t count);
  const std::vector<std::int16_t>* SamplesOf(AudioClipId clip) const;
  void Start(Voice& voice, const std::vector<std::int16_t>& samples, float volume, bool loops);

  static constexpr std::size_t kVoices = 16;  // voice 0 is the music's
  std::deque<std::vector<std::int16_t>> clips_;  // a deque: voices point into clips added earlier
  std::array<Voice, kVoices> voices_{};
  std::uint64_t plays_ = 0;
  SDL_AudioDeviceID device_ = 0;
  int rate_ = 0;
  int channels_ = 0;
};

}  // namespace Engine
