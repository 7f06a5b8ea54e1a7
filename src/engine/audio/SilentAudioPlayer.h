#pragma once
#include <vector>

#include "engine/audio/IAudioPlayer.h"

namespace Engine {

/// The audio of a run without a sound device (headless runs, tests): it plays nothing and
/// counts what it was asked to play, so a test can say which sounds a moment of the game made.
/// Counting allocates nothing.
class SilentAudioPlayer final : public IAudioPlayer {
 public:
  AudioClipId AddClip(const PcmClip& clip, float pitch = 1.0f) override;
  void Play(AudioClipId clip, float volume) override;
  void PlayMusic(AudioClipId clip, float volume) override;
  void StopAll() override { music_ = kNoAudioClip; }

  /// Times `clip` was played as an effect.
  int Plays(AudioClipId clip) const;
  /// Effects played, all clips together.
  int TotalPlays() const { return total_; }
  /// The clip looping as music now, or kNoAudioClip.
  AudioClipId music() const { return music_; }
  /// The pitch a clip was added with (1 for an unknown id).
  float Pitch(AudioClipId clip) const;
  int clips() const { return static_cast<int>(plays_.size()); }

 private:
  bool Holds(AudioClipId clip) const { return clip >= 0 && clip < clips(); }

  std::vector<int> plays_;
  std::vector<float> pitches_;
  int total_ = 0;
  AudioClipId music_ = kNoAudioClip;
};

}  // namespace Engine
