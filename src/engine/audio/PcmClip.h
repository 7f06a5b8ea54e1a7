#pragma once
#include <cstdint>
#include <vector>

namespace Engine {

/// A decoded sound: signed 16-bit samples, channels interleaved.
struct PcmClip {
  int sampleRate = 0;
  int channels = 0;
  std::vector<std::int16_t> samples;

  /// Samples per channel.
  std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
  float seconds() const { return sampleRate > 0 ? static_cast<float>(frames()) / static_cast<float>(sampleRate) : 0.0f; }
};

}  // namespace Engine
