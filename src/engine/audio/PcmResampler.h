#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/PcmClip.h"

namespace Engine {

/// Brings a clip to an output's rate and channel count, and plays it faster or slower (higher or
/// lower in pitch) on the way, by linear interpolation between neighbouring frames. Done once
/// when a clip is loaded, never while a frame plays. A mono clip is copied to every output
/// channel; two channels into one are averaged.
class PcmResampler {
 public:
  /// `pitch` 2 plays an octave up in half the time; it must be positive.
  static std::vector<std::int16_t> Convert(const PcmClip& clip, int outRate, int outChannels, float pitch = 1.0f);
};

}  // namespace Engine
