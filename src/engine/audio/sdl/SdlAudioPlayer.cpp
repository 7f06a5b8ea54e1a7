#include "engine/audio/sdl/SdlAudioPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/PcmResampler.h"
#include "engine/core/Error.h"

namespace Engine {
namespace {

// The game's clips are mono at 22.05 kHz: mixed in that format they are kept in memory as they
// are (a quarter of what 44.1 kHz stereo takes), and SDL brings the mix to the hardware's format.
constexpr int kRate = 22050;
constexpr int kChannels = 1;
constexpr int kBufferFrames = 256;  // about 12 ms: short enough for a tap's tick

int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * 256.0f)); }

// Locks SDL's audio thread out of the voices for a scope.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
  ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

}  // namespace

SdlAudioPlayer::SdlAudioPlayer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw Error(std::string("no audio: ") + SDL_GetError());
  SDL_AudioSpec wanted{};
  wanted.freq = kRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = kChannels;
  wanted.samples = kBufferFrames;
  wanted.callback = &SdlAudioPlayer::Fill;
  wanted.userdata = this;
  SDL_AudioSpec given{};
  // The sample format stays 16-bit (the clips are converted to it); rate and channels may move.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &given,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (device_ == 0) {
    const std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw Error("no audio device: " + why);
  }
  rate_ = given.freq;
  channels_ = given.channels;
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudioPlayer::~SdlAudioPlayer() {
  SDL_CloseAudioDevice(device_);  // waits for the audio thread: no voice is read after this
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioClipId SdlAudioPlayer::AddClip(const PcmClip& pcm, float pitch) {
  std::vector<std::int16_t> samples = PcmResampler::Convert(pcm, rate_, channels_, pitch);
  if (samples.empty()) return kNoAudioClip;
  DeviceLock lock(device_);  // the deque's bookkeeping changes; the clips' buffers do not move
  clips_.push_back(std::move(samples));
  return static_cast<AudioClipId>(clips_.size()) - 1;
}

const std::vector<std::int16_t>* SdlAudioPlayer::SamplesOf(AudioClipId clip) const {
  return clip >= 0 && clip < static_cast<AudioClipId>(clips_.size()) ? &clips_[static_cast<std::size_t>(clip)] : nullptr;
}

void SdlAudioPlayer::Start(Voice& voice, const std::vector<std::int16_t>& samples, float volume, bool loops) {
  voice = Voice{&samples, 0, MixVolume(volume), loops, ++plays_};
}

void SdlAudioPlayer::Play(AudioClipId clip, float volume) {
  const std::vector<std::int16_t>* samples = SamplesOf(clip);
  if (!samples) return;
  DeviceLock lock(device_);
  // A free effect voice, or else the one that started first gives way.
  Voice* chosen = &voices_[1];
  for (std::size_t i = 1; i < kVoices; ++i) {
    if (!voices_[i].samples) {
      chosen = &voices_[i];
      break;
    }
    if (voices_[i].started < chosen->started) chosen = &voices_[i];
  }
  Start(*chosen, *samples, volume, false);
}

void SdlAudioPlayer::PlayMusic(AudioClipId clip, float volume) {
  const std::vector<std::int16_t>* samples = SamplesOf(clip);
  if (!samples) return;
  DeviceLock lock(device_);
  Start(voices_[0], *samples, volume, true);
}

void SdlAudioPlayer::StopAll() {
  DeviceLock lock(device_);
  voices_.fill(Voice{});
}

void SdlAudioPlayer::Fill(void* self, Uint8* stream, int bytes) {
  static_cast<SdlAudioPlayer*>(self)->Mix(reinterpret_cast<std::int16_t*>(stream),
                                          static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
}

// On SDL's audio thread, with the voices locked for it. Each output sample is the sum of the
// voices' samples at their volumes, clipped to 16 bits; a looping voice wraps sample-exact.
void SdlAudioPlayer::Mix(std::int16_t* out, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    int sum = 0;
    for (Voice& voice : voices_) {
      if (!voice.samples) continue;
      sum += (*voice.samples)[voice.at] * voice.volume / 256;
      if (++voice.at < voice.samples->size()) continue;
      voice.at = 0;
      if (!voice.loops) voice.samples = nullptr;
    }
    out[i] = static_cast<std::int16_t>(std::clamp(sum, -32768, 32767));
  }
}

}  // namespace Engine
