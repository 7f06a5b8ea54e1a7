/*
 * Records requests instead of sounding them: an id is an index into the play counts and the
 * pitches, which AddClip grows together.
 */
#include "engine/audio/SilentAudioPlayer.h"

namespace Engine {

AudioClipId SilentAudioPlayer::AddClip(const PcmClip&, float pitch) {
  plays_.push_back(0);
  pitches_.push_back(pitch);
  return clips() - 1;
}

void SilentAudioPlayer::Play(AudioClipId clip, float) {
  if (!Holds(clip)) return;
  ++plays_[static_cast<std::size_t>(clip)];
  ++total_;
}

// An unknown id clears the recorded music rather than leaving the previous clip.
void SilentAudioPlayer::PlayMusic(AudioClipId clip, float) { music_ = Holds(clip) ? clip : kNoAudioClip; }

int SilentAudioPlayer::Plays(AudioClipId clip) const { return Holds(clip) ? plays_[static_cast<std::size_t>(clip)] : 0; }

float SilentAudioPlayer::Pitch(AudioClipId clip) const { return Holds(clip) ? pitches_[static_cast<std::size_t>(clip)] : 1.0f; }

}  // namespace Engine
