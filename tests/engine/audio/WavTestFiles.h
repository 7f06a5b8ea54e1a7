/*
 * Builds WAV files as strings, from the inside out: number writers fill the chunk bodies, chunks
 * get an id and a size, and the RIFF header goes round them all. The pieces are separate so that a
 * test can leave one out, reorder them or put in a bad value, and nothing here checks what it is
 * given.
 */
#pragma once
// WAV files written in the test, byte by byte, as our sound script writes them.
#include <cstdint>
#include <string>
#include <vector>

namespace AudioTestSupport {

// Lowest byte first, as RIFF stores numbers, whatever the byte order of the machine.
inline void Put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
inline void Put16(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 2; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

/// A "fmt " chunk's body.
inline std::string Format(int channels, int rate, int bits = 16, int tag = 1) {
  std::string f;
  Put16(f, static_cast<std::uint32_t>(tag));
  Put16(f, static_cast<std::uint32_t>(channels));
  Put32(f, static_cast<std::uint32_t>(rate));
  // Bytes per second, then bytes per frame: 44100 stereo at 16 bits gives 176400 and 4.
  Put32(f, static_cast<std::uint32_t>(rate * channels * bits / 8));
  Put16(f, static_cast<std::uint32_t>(channels * bits / 8));
  Put16(f, static_cast<std::uint32_t>(bits));
  return f;
}

inline std::string Chunk(const std::string& id, const std::string& body) {
  std::string c = id;
  Put32(c, static_cast<std::uint32_t>(body.size()));
  c += body;
  // The pad byte keeps the next chunk on an even offset and is not counted in the size written
  // above.
  if (body.size() % 2) c.push_back('\0');
  return c;
}

inline std::string Samples(const std::vector<std::int16_t>& samples) {
  std::string s;
  for (std::int16_t v : samples) Put16(s, static_cast<std::uint16_t>(v));
  return s;
}

inline std::string Riff(const std::string& chunks) {
  std::string r = "RIFF";
  // The 4 is for the "WAVE" tag, which the size covers along with the chunks.
  Put32(r, static_cast<std::uint32_t>(4 + chunks.size()));
  return r + "WAVE" + chunks;
}

inline std::string Wav(int channels, int rate, const std::vector<std::int16_t>& samples) {
  return Riff(Chunk("fmt ", Format(channels, rate)) + Chunk("data", Samples(samples)));
}

}  // namespace AudioTestSupport
