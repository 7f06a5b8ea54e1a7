#include "engine/render/Texture2D.h"

#include <stb_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/core/Error.h"

namespace Engine {

namespace {

std::uint64_t NextTextureId() {
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

std::shared_ptr<const Texture2D> Solid(Color c, const char* name) {
  auto t = std::make_shared<Texture2D>(1, 1);
  t->name = name;
  t->SetPixel(0, 0, c);
  return t;
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), format_(format), id_(NextTextureId()) {
  pixels_.assign(static_cast<std::size_t>(width_) * height_ * bytesPerPixel(), 0);
}

void Texture2D::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * bytesPerPixel();
  if (format_ == TextureFormat::Alpha8) {
    pixels_[i] = ToByte(c.a);
    return;
  }
  pixels_[i] = ToByte(c.r);
  pixels_[i + 1] = ToByte(c.g);
  pixels_[i + 2] = ToByte(c.b);
  pixels_[i + 3] = ToByte(c.a);
}

Color Texture2D::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * bytesPerPixel();
  if (format_ == TextureFormat::Alpha8) return {1.0f, 1.0f, 1.0f, pixels_[i] / 255.0f};
  return {pixels_[i] / 255.0f, pixels_[i + 1] / 255.0f, pixels_[i + 2] / 255.0f, pixels_[i + 3] / 255.0f};
}

std::shared_ptr<Texture2D> Texture2D::Decode(std::string_view bytes, const std::string& what) {
  int w = 0, h = 0, channels = 0;
  stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                        &w, &h, &channels, 4);
  if (!data) throw Error(what + ": not a readable image (" + stbi_failure_reason() + ")");
  auto texture = std::make_shared<Texture2D>(w, h);
  texture->name = what;
  // stb gives the top row first; we keep the bottom row first.
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  for (int y = 0; y < h; ++y)
    std::memcpy(texture->pixels_.data() + static_cast<std::size_t>(h - 1 - y) * row, data + y * row, row);
  stbi_image_free(data);
  return texture;
}

std::shared_ptr<Texture2D> Texture2D::NeutralLut(int size) {
  size = std::max(size, 2);
  auto lut = std::make_shared<Texture2D>(size * size, size);
  lut->name = "NeutralLut";
  const float top = static_cast<float>(size - 1);
  for (int b = 0; b < size; ++b)
    for (int g = 0; g < size; ++g)
      for (int r = 0; r < size; ++r) lut->SetPixel(b * size + r, g, {r / top, g / top, b / top, 1.0f});
  return lut;
}

const std::shared_ptr<const Texture2D>& Texture2D::White() {
  static const std::shared_ptr<const Texture2D> white = Solid(Color::white, "White");
  return white;
}

const std::shared_ptr<const Texture2D>& Texture2D::Black() {
  static const std::shared_ptr<const Texture2D> black = Solid(Color::black, "Black");
  return black;
}

}  // namespace Engine
