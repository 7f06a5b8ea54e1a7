/*
 * Converts a clip to another rate, channel count and pitch in one pass. Convert steps through the
 * source at a fractional position and, for each output channel, blends the two frames around it,
 * which Sample has already mapped to the output's channel layout.
 */
#include "engine/audio/PcmResampler.h"

#include <cmath>
#include <string>

#include "engine/core/Error.h"

namespace Engine {
namespace {

// The source's value of output channel `c` at frame `frame`.
float Sample(const PcmClip& clip, std::size_t frame, int c, int outChannels) {
  const std::size_t at = frame * static_cast<std::size_t>(clip.channels);
  if (clip.channels == outChannels) return clip.samples[at + static_cast<std::size_t>(c)];
  if (clip.channels == 1) return clip.samples[at];
  float sum = 0.0f;
  for (int k = 0; k < clip.channels; ++k) sum += clip.samples[at + static_cast<std::size_t>(k)];
  return sum / static_cast<float>(clip.channels);
}

}  // namespace

std::vector<std::int16_t> PcmResampler::Convert(const PcmClip& clip, int outRate, int outChannels, float pitch) {
  // Written as a negated test so that a NaN pitch is refused too.
  if (!(pitch > 0.0f) || outRate <= 0 || outChannels <= 0 || clip.sampleRate <= 0 || clip.channels <= 0)
    throw Error("PcmResampler: pitch " + std::to_string(pitch) + ", rate " + std::to_string(outRate) + " and " +
                std::to_string(outChannels) + " channel(s) cannot make an output");
  const std::size_t frames = clip.frames();
  if (frames == 0) return {};
  // Source frames advanced per output frame.
  const double step = static_cast<double>(clip.sampleRate) * pitch / static_cast<double>(outRate);
  // Counts the positions 0, step, 2 * step and so on that do not pass the last source frame: 4
  // frames from 22050 to 44100 Hz at pitch 1 give step 0.5 and floor(3 / 0.5) + 1 = 7 frames.
  const auto outFrames = static_cast<std::size_t>(std::floor(static_cast<double>(frames - 1) / step)) + 1;
  std::vector<std::int16_t> out(outFrames * static_cast<std::size_t>(outChannels));
  for (std::size_t i = 0; i < outFrames; ++i) {
    const double position = static_cast<double>(i) * step;
    const auto left = static_cast<std::size_t>(position);
    // The last frame has no right neighbour and is blended with itself.
    const std::size_t right = left + 1 < frames ? left + 1 : left;
    const auto t = static_cast<float>(position - static_cast<double>(left));
    for (int c = 0; c < outChannels; ++c) {
      const float a = Sample(clip, left, c, outChannels);
      const float b = Sample(clip, right, c, outChannels);
      out[i * static_cast<std::size_t>(outChannels) + static_cast<std::size_t>(c)] =
          static_cast<std::int16_t>(std::lround(a + (b - a) * t));
    }
  }
  return out;
}

}  // namespace Engine
