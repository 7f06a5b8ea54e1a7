#pragma once
#include <cstddef>
#include <string_view>

#include "engine/audio/PcmClip.h"

namespace Engine {

/// Reads a RIFF WAVE file of uncompressed 16-bit PCM, one or two channels, 8 to 96 kHz: the
/// kind of file our sound script writes. Anything else, a torn file or a header that does not
/// add up, is refused with an Engine::Error saying what was wrong; the reader never reads past
/// the bytes it is given. Unknown chunks are skipped.
class WavReader {
 public:
  /// The largest sound accepted: a minute of CD-quality stereo.
  static constexpr std::size_t kMaxBytes = 12u * 1024u * 1024u;

  static PcmClip Read(std::string_view bytes);
};

}  // namespace Engine
