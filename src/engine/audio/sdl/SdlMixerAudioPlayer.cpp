#include "engine/audio/sdl/SdlMixerAudioPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/PcmResampler.h"
#include "engine/core/Error.h"

namespace Engine {
namespace {

constexpr int kVoices = 16;
constexpr int kMusicVoice = 0;     // kept out of the effects' group
constexpr int kEffectsGroup = 1;   // voices 1..15
// The game's clips are mono at 22.05 kHz: mixed in that format they are kept in memory as they
// are (a quarter of what 44.1 kHz stereo takes), and SDL brings the mix to the hardware's format.
constexpr int kRate = 22050;
constexpr int kChannels = 1;
constexpr int kBufferFrames = 256;  // about 12 ms: short enough for a tap's tick

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

SdlMixerAudioPlayer::SdlMixerAudioPlayer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw Error(std::string("no audio: ") + SDL_GetError());
  // The sample format stays 16-bit (the clips are converted to it); rate and channels may move.
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
    const std::string why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw Error("no audio device: " + why);
  }
  Uint16 format = 0;
  Mix_QuerySpec(&rate_, &format, &channels_);
  Mix_AllocateChannels(kVoices);
  Mix_ReserveChannels(1);  // the music's voice
  Mix_GroupChannels(1, kVoices - 1, kEffectsGroup);
}

SdlMixerAudioPlayer::~SdlMixerAudioPlayer() {
  Mix_HaltChannel(-1);
  for (Clip& clip : clips_) Mix_FreeChunk(clip.chunk);  // the samples are ours: freed with clips_
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioClipId SdlMixerAudioPlayer::AddClip(const PcmClip& pcm, float pitch) {
  Clip clip;
  clip.samples = PcmResampler::Convert(pcm, rate_, channels_, pitch);
  if (clip.samples.empty()) return kNoAudioClip;
  clip.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.samples.data()),
                                 static_cast<Uint32>(clip.samples.size() * sizeof(std::int16_t)));
  if (!clip.chunk) return kNoAudioClip;
  clips_.push_back(std::move(clip));  // moving the vector keeps its buffer where the chunk points
  return static_cast<AudioClipId>(clips_.size()) - 1;
}

Mix_Chunk* SdlMixerAudioPlayer::ChunkOf(AudioClipId clip) const {
  return clip >= 0 && clip < static_cast<AudioClipId>(clips_.size()) ? clips_[static_cast<std::size_t>(clip)].chunk : nullptr;
}

void SdlMixerAudioPlayer::Play(AudioClipId clip, float volume) {
  Mix_Chunk* chunk = ChunkOf(clip);
  if (!chunk) return;
  int voice = Mix_GroupAvailable(kEffectsGroup);
  if (voice < 0) voice = Mix_GroupOldest(kEffectsGroup);
  if (voice < 0) return;
  Mix_Volume(voice, MixerVolume(volume));  // set before it starts, so no sample plays louder
  Mix_PlayChannel(voice, chunk, 0);
}

void SdlMixerAudioPlayer::PlayMusic(AudioClipId clip, float volume) {
  Mix_Chunk* chunk = ChunkOf(clip);
  if (!chunk) return;
  Mix_Volume(kMusicVoice, MixerVolume(volume));
  Mix_PlayChannel(kMusicVoice, chunk, -1);  // a chunk loops sample-exact: no seam
}

void SdlMixerAudioPlayer::StopAll() { Mix_HaltChannel(-1); }

}  // namespace Engine
