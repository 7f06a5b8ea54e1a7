#include "engine/render/Screenshot.h"

#include <stb_image_write.h>

#include "engine/core/Error.h"

namespace Engine {

void WritePng(const std::string& file, int width, int height, const std::vector<std::uint8_t>& rgba) {
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4)
    throw Error("Cannot write " + file + ": no pixels to write");
  // Frame reads come bottom row first; PNG files start at the top.
  stbi_flip_vertically_on_write(1);
  int ok = stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4);
  stbi_flip_vertically_on_write(0);
  if (!ok) throw Error("Cannot write the screenshot " + file);
}

}  // namespace Engine
