// The WAV reader takes the files our sound script writes and refuses, with a reason, anything
// it cannot play: it is the first thing to see a designer's sound file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WavTestFiles.h"
#include "engine/audio/WavReader.h"
#include "engine/core/Error.h"

namespace {

using namespace AudioTestSupport;
using Engine::WavReader;

// The samples include both ends of the 16-bit range, so a reader that mixed up the byte order or
// lost the sign would show here. The second file puts an unknown chunk first: its stated size is 3
// but it takes 4 bytes, so skipping by the size alone would look for the format one byte too
// early.
TEST(WavReader, ReadsMonoAndStereoSamplesAndSkipsChunksItDoesNotKnow) {
  const Engine::PcmClip mono = WavReader::Read(Wav(1, 22050, {0, 1000, -1000, 32767, -32768}));
  EXPECT_EQ(mono.channels, 1);
  EXPECT_EQ(mono.sampleRate, 22050);
  EXPECT_EQ(mono.samples, (std::vector<std::int16_t>{0, 1000, -1000, 32767, -32768}));

  // A list chunk of odd length (padded) before the format, as some editors write.
  const std::string file = Riff(Chunk("LIST", "abc") + Chunk("fmt ", Format(2, 44100)) + Chunk("data", Samples({1, -1, 2, -2})));
  const Engine::PcmClip stereo = WavReader::Read(file);
  EXPECT_EQ(stereo.channels, 2);
  // Four interleaved samples over two channels make two frames.
  EXPECT_EQ(stereo.frames(), 2u);
  EXPECT_EQ(stereo.samples, (std::vector<std::int16_t>{1, -1, 2, -2}));
}

TEST(WavReader, RefusesWhatItCannotPlayAndSaysWhy) {
  struct Case {
    std::string bytes;
    const char* reason;
  };
  // Four samples are 8 data bytes. Cutting 3 leaves 5, while the chunk still states 8.
  std::string torn = Wav(1, 22050, {1, 2, 3, 4});
  torn.resize(torn.size() - 3);
  // Ten of the usual 16 format bytes: the tag, channels and rate are whole, the byte rate is cut
  // in half.
  std::string shortFormat = Riff(Chunk("fmt ", Format(1, 22050).substr(0, 10)) + Chunk("data", Samples({1})));
  // The stereo case with three samples has 6 bytes where a frame needs 4. The last case has no
  // valid header either, so expecting the size message means the limit is checked before the
  // header.
  const Case cases[] = {
      {"", "no RIFF WAVE header"},
      {"RIFF\x04\0\0\0AVI ", "no RIFF WAVE header"},
      {torn, "\"data\" chunk runs past the end of the file"},
      {Riff(Chunk("data", Samples({1, 2}))), "no \"fmt \" chunk"},
      {Riff(Chunk("fmt ", Format(1, 22050))), "no \"data\" chunk"},
      {Riff(Chunk("fmt ", Format(1, 22050, 8)) + Chunk("data", "ab")), "8 bits a sample, expected 16"},
      {Riff(Chunk("fmt ", Format(1, 22050, 16, 3)) + Chunk("data", "ab")), "format tag 3"},
      {Riff(Chunk("fmt ", Format(6, 22050)) + Chunk("data", Samples({1}))), "6 channels, expected 1 or 2"},
      {Riff(Chunk("fmt ", Format(1, 0)) + Chunk("data", Samples({1}))), "0 samples a second"},
      {Riff(Chunk("fmt ", Format(2, 22050)) + Chunk("data", Samples({1, 2, 3}))), "ends in the middle of a sample"},
      {shortFormat, "\"fmt \" chunk is 10 bytes"},
      {std::string(WavReader::kMaxBytes + 1, 'R'), "more than the"},
  };
  for (const Case& c : cases) {
    try {
      WavReader::Read(c.bytes);
      // Reached only when Read returned without throwing. It records a failure but does not stop
      // the loop, so the remaining cases still run.
      ADD_FAILURE() << "accepted, expected: " << c.reason;
    } catch (const Engine::Error& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
}

}  // namespace
