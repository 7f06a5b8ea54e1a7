/*
 * Turns the bytes of a WAVE file into a PcmClip. Read checks the total size and the header, then
 * walks the chunks, keeping the format that ReadFormat has checked and a view of the sound data.
 * Samples are copied only after the walk, so those two chunks may come in either order. Refuse
 * throws, so nothing after a failed check runs.
 */
#include "engine/audio/WavReader.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "engine/core/Error.h"

namespace Engine {
namespace {

std::uint32_t U32(std::string_view b, std::size_t at) {
  // Little-endian, built byte by byte so the host's order does not matter. The unsigned char casts
  // keep bytes of 0x80 and up from sign-extending into the higher bits.
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t U16(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

[[noreturn]] void Refuse(const std::string& why) { throw Error("not a sound the game can play: " + why); }

struct Format {
  int channels = 0;
  int sampleRate = 0;
};

Format ReadFormat(std::string_view chunk) {
  if (chunk.size() < 16) Refuse("its \"fmt \" chunk is " + std::to_string(chunk.size()) + " bytes, expected 16 or more");
  const std::uint16_t tag = U16(chunk, 0);
  const std::uint16_t channels = U16(chunk, 2);
  const std::uint32_t rate = U32(chunk, 4);
  const std::uint16_t bits = U16(chunk, 14);
  if (tag != 1) Refuse("format tag " + std::to_string(tag) + ", expected 1 (uncompressed PCM)");
  if (bits != 16) Refuse(std::to_string(bits) + " bits a sample, expected 16");
  if (channels < 1 || channels > 2) Refuse(std::to_string(channels) + " channels, expected 1 or 2");
  if (rate < 8000 || rate > 96000) Refuse(std::to_string(rate) + " samples a second, expected 8000 to 96000");
  return {channels, static_cast<int>(rate)};
}

}  // namespace

PcmClip WavReader::Read(std::string_view bytes) {
  if (bytes.size() > kMaxBytes) Refuse(std::to_string(bytes.size()) + " bytes, more than the " + std::to_string(kMaxBytes) + " allowed");
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") Refuse("no RIFF WAVE header");
  std::optional<Format> format;
  std::optional<std::string_view> data;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string_view id = bytes.substr(at, 4);
    const std::uint32_t size = U32(bytes, at + 4);
    // The loop condition keeps at + 8 within the bytes, so this subtraction cannot wrap, whatever
    // size the chunk claims.
    if (size > bytes.size() - at - 8) Refuse("its \"" + std::string(id) + "\" chunk runs past the end of the file");
    const std::string_view body = bytes.substr(at + 8, size);
    if (id == "fmt ") format = ReadFormat(body);
    if (id == "data") data = body;
    // A 5-byte chunk, for example, advances by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1u);  // chunks are padded to an even length
  }
  if (!format) Refuse("no \"fmt \" chunk");
  if (!data) Refuse("no \"data\" chunk");
  const std::size_t frameBytes = 2u * static_cast<std::size_t>(format->channels);
  // A stereo frame takes 4 bytes, so 10 bytes of data leave 2 over and are refused.
  if (data->size() % frameBytes != 0) Refuse("its sound data ends in the middle of a sample");

  PcmClip clip;
  clip.sampleRate = format->sampleRate;
  clip.channels = format->channels;
  clip.samples.resize(data->size() / 2);
  // The cast restores the sign: bytes FF FF read as 65535 and become -1.
  for (std::size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] = static_cast<std::int16_t>(U16(*data, 2 * i));
  return clip;
}

}  // namespace Engine
