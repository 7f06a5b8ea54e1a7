#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// Writes RGBA pixels, bottom row first (as read back from the frame), to a PNG file top row
/// first; an Error naming the file when it cannot be written.
void WritePng(const std::string& file, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace Engine
