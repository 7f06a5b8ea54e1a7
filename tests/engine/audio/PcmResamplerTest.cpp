// Clips are brought to the device's rate and channels, and to a pitch, once at load.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/PcmResampler.h"
#include "engine/core/Error.h"

namespace {

using Engine::PcmClip;
using Engine::PcmResampler;
using Samples = std::vector<std::int16_t>;

PcmClip Clip(int rate, int channels, Samples samples) { return PcmClip{rate, channels, std::move(samples)}; }

// Going from 22050 to 44100 moves half a source frame per output frame, so 3 frames become (3 - 1)
// / 0.5 + 1 = 5, and two channels make 10 samples. The fourth frame is 0 because it lies midway
// between 100 and -100.
TEST(PcmResampler, TwiceTheRateFillsInTheMidpointsAndAMonoClipGoesToBothEars) {
  const Samples out = PcmResampler::Convert(Clip(22050, 1, {0, 100, -100}), 44100, 2);
  // Frames at source positions 0, 0.5, 1, 1.5, 2: the last source frame is the end.
  EXPECT_EQ(out, (Samples{0, 0, 50, 50, 100, 100, 0, 0, -100, -100}));
}

TEST(PcmResampler, APitchStepPlaysFasterAndAStereoClipIntoOneChannelIsAveraged) {
  // Pitch 2 moves two source frames at a time and reads frames 0, 2 and 4.
  const Samples octaveUp = PcmResampler::Convert(Clip(8000, 1, {0, 10, 20, 30, 40}), 8000, 1, 2.0f);
  EXPECT_EQ(octaveUp, (Samples{0, 20, 40})) << "every other frame: half the length, twice the pitch";

  // 999 / 1.0595 is about 942.9; adding 1 gives 943.9, and the fraction is dropped.
  const Samples semitone = PcmResampler::Convert(Clip(8000, 1, Samples(1000, 7)), 8000, 1, 1.0595f);
  EXPECT_EQ(semitone.size(), 943u) << "999 / 1.0595 + 1 frames";

  // Each output sample is the mean of a left and right pair: (100 + 300) / 2 = 200 and (-50 + 50)
  // / 2 = 0.
  EXPECT_EQ(PcmResampler::Convert(Clip(8000, 2, {100, 300, -50, 50}), 8000, 1), (Samples{200, 0}));
  EXPECT_EQ(PcmResampler::Convert(Clip(8000, 2, {}), 44100, 2), Samples{}) << "an empty clip stays empty";
}

TEST(PcmResampler, RefusesAPitchOrOutputThatCannotBe) {
  // With a pitch of zero the source position would never advance, and a negative one would run it
  // backwards.
  for (float pitch : {0.0f, -1.0f})
    EXPECT_THROW(PcmResampler::Convert(Clip(8000, 1, {1, 2}), 8000, 1, pitch), Engine::Error) << pitch;
  EXPECT_THROW(PcmResampler::Convert(Clip(8000, 1, {1, 2}), 0, 1), Engine::Error);
  EXPECT_THROW(PcmResampler::Convert(Clip(8000, 1, {1, 2}), 8000, 0), Engine::Error);
}

}  // namespace
