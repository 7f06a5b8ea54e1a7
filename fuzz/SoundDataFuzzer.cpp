// Arbitrary bytes as the game's sound data. An input whose first byte is even is the sound
// settings file: it is read as the store reads it, and a record it accepts must hold only values
// the game can play with (volumes 0..1, a pitch step 0.5..2, 1 to 16 steps, an interval of 0.01
// to 1 s). An odd first byte makes the rest a sound file: the WAV reader refuses it with an
// Engine::Error or gives one or two channels of whole frames at a rate it allows, which the
// resampler then brings to the device's format at a pitch the second byte picks, to the length
// its arithmetic promises.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzFailure.h"
#include "engine/audio/PcmResampler.h"
#include "engine/audio/WavReader.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/MemoryAssetFiles.h"
#include "engine/data/ResourceStore.h"
#include "game/sound/SoundSettings.h"

namespace {

using Fuzz::Fail;
using Game::Settings::SoundClip;
using Game::Settings::SoundSettings;

void CheckSettings(std::string_view text) {
  Engine::ComponentRegistry components;
  auto files = std::make_shared<Engine::MemoryAssetFiles>();
  files->Set("settings/SoundSettings.json", std::string(text));
  Engine::ResourceStore store(components, files);
  std::shared_ptr<SoundSettings> s;
  try {
    s = store.Load<SoundSettings>("SoundSettings");
  } catch (const Engine::Error&) {
    return;  // refused, with its reason
  }
  for (const SoundClip* c : {&s->Press, &s->Pickup, &s->Cut, &s->Coin, &s->Vault, &s->ScalesCount, &s->Victory, &s->Loss, &s->Music})
    if (!(c->Volume >= 0.0f && c->Volume <= 1.0f)) Fail("a volume outside 0..1 was accepted");
  if (!(s->ScalesPitchStep >= 0.5f && s->ScalesPitchStep <= 2.0f)) Fail("a pitch step outside 0.5..2 was accepted");
  if (s->ScalesPitchSteps < 1 || s->ScalesPitchSteps > 16) Fail("a number of steps outside 1..16 was accepted");
  if (!(s->ScalesCountInterval >= 0.01f && s->ScalesCountInterval <= 1.0f)) Fail("an interval outside 0.01..1 was accepted");
}

void CheckSound(std::string_view bytes, float pitch) {
  Engine::PcmClip clip;
  try {
    clip = Engine::WavReader::Read(bytes);
  } catch (const Engine::Error&) {
    return;
  }
  if (clip.channels < 1 || clip.channels > 2) Fail("a clip of " + std::to_string(clip.channels) + " channels");
  if (clip.sampleRate < 8000 || clip.sampleRate > 96000) Fail("a clip at " + std::to_string(clip.sampleRate) + " Hz");
  if (clip.samples.size() % static_cast<std::size_t>(clip.channels) != 0) Fail("a clip ending inside a frame");
  if (clip.samples.size() * 2 > bytes.size()) Fail("more samples than the file has bytes for");
  const auto out = Engine::PcmResampler::Convert(clip, 44100, 2, pitch);
  const std::size_t frames = clip.frames();
  const double step = static_cast<double>(clip.sampleRate) * pitch / 44100.0;
  const std::size_t expected = frames == 0 ? 0 : 2 * (static_cast<std::size_t>(std::floor(static_cast<double>(frames - 1) / step)) + 1);
  if (out.size() != expected) Fail("the resampled clip has " + std::to_string(out.size()) + " samples, not " + std::to_string(expected));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Error);
    return true;
  }();
  (void)quiet;
  if (size < 2) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
  if (data[0] % 2 == 0)
    CheckSettings(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  else
    CheckSound(rest, 0.5f + static_cast<float>(data[1]) / 170.0f);  // 0.5 to 2
  return 0;
}
