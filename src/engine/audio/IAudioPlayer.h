#pragma once
#include "engine/audio/PcmClip.h"

namespace Engine {

/// Names a clip an audio player holds; negative names none (a clip that could not be loaded),
/// and playing it does nothing.
using AudioClipId = int;
inline constexpr AudioClipId kNoAudioClip = -1;

/// An audio back end: it holds clips made ready once, then plays them as effects on free
/// voices (the oldest voice gives way when all are busy) and one of them as a looping music
/// track. Clips are prepared in AddClip, so playing allocates nothing. Frame thread only; no
/// call blocks for the sound to finish.
class IAudioPlayer {
 public:
  virtual ~IAudioPlayer() = default;
  /// Makes `clip` ready to play `pitch` times as fast (and as high); returns its id.
  virtual AudioClipId AddClip(const PcmClip& clip, float pitch = 1.0f) = 0;
  /// Plays a clip once at `volume` 0..1.
  virtual void Play(AudioClipId clip, float volume) = 0;
  /// Loops a clip as the music at `volume`, replacing the music playing.
  virtual void PlayMusic(AudioClipId clip, float volume) = 0;
  /// Stops the music and every effect at once.
  virtual void StopAll() = 0;
};

}  // namespace Engine
