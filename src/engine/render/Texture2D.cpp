/*
 * Holds an image's pixels in one owned buffer that may be dropped and brought back. Every pixel
 * access goes through one of the two pixels() overloads, which call Reload() when the buffer is
 * null; Reload() runs the stored source, such as the one FileSource() makes around Decode(). The
 * const overload keeps the source, while the writable one forgets it, so edited pixels can't be
 * replaced by a fresh decode.
 */
#include "engine/render/Texture2D.h"

#include <stb_image.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/data/IAssetFiles.h"

namespace Engine {

namespace {

// Ids start at 1 and are not reused; the atomic counter keeps them distinct when textures are made
// on several threads.
std::uint64_t NextTextureId() {
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}

// Clamps first, since casting an out-of-range float to a byte is undefined, then rounds to
// nearest: 0.5 gives 127.5 + 0.5 = 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

std::shared_ptr<const Texture2D> Solid(Color c, const char* name) {
  auto t = std::make_shared<Texture2D>(1, 1);
  t->name = name;
  t->SetPixel(0, 0, c);
  return t;
}

}  // namespace

// Delegates with a null buffer first, because byteCount() needs the clamped size and the format.
// calloc then leaves each pixel transparent black.
Texture2D::Texture2D(int width, int height, TextureFormat format) : Texture2D(width, height, format, {nullptr, std::free}) {
  pixels_.reset(static_cast<std::uint8_t*>(std::calloc(byteCount(), 1)));
  if (!pixels_) throw std::bad_alloc();
}

Texture2D::Texture2D(int width, int height, TextureFormat format, PixelBuffer pixels)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), format_(format), pixels_(std::move(pixels)), id_(NextTextureId()) {}

std::span<const std::uint8_t> Texture2D::pixels() const {
  if (!pixels_) Reload();
  return {pixels_.get(), byteCount()};
}

std::span<std::uint8_t> Texture2D::pixels() {
  if (!pixels_) Reload();
  // Must follow Reload(), which needs the source to bring the old pixels back.
  source_ = nullptr;
  return {pixels_.get(), byteCount()};
}

void Texture2D::ReleaseUploadedPixels() const {
  if (!readable && source_) pixels_.reset();
}

void Texture2D::Reload() const {
  std::shared_ptr<Texture2D> fresh;
  try {
    if (source_) fresh = source_();
  } catch (const Error& e) {
    Log::Error("render", e.what());
  }
  // The size must match because byteCount() and the pixel indices are computed from this texture's
  // own width, height and format.
  if (fresh && fresh->width_ == width_ && fresh->height_ == height_ && fresh->format_ == format_) {
    // Moving the pointer moves its deleter too, so a buffer from stb is still freed by stb.
    pixels_ = std::move(fresh->pixels_);
    return;
  }
  // The picture is gone or changed under us: blank from now on, not retried every frame.
  if (fresh) Log::Error("render", name + ": its picture changed size or format since it was loaded; drawn blank");
  source_ = nullptr;
  pixels_.reset(static_cast<std::uint8_t*>(std::calloc(byteCount(), 1)));
  if (!pixels_) throw std::bad_alloc();
}

void Texture2D::SetPixel(int x, int y, Color c) {
  // Writes outside the picture are dropped, whereas GetPixel() clamps to the nearest edge pixel.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::span<std::uint8_t> p = pixels();
  // In an RGBA picture 4 pixels wide, pixel (1, 2) starts at byte (2 × 4 + 1) × 4 = 36.
  std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * bytesPerPixel();
  if (format_ == TextureFormat::Alpha8) {
    p[i] = ToByte(c.a);
    return;
  }
  p[i] = ToByte(c.r);
  p[i + 1] = ToByte(c.g);
  p[i + 2] = ToByte(c.b);
  p[i + 3] = ToByte(c.a);
}

Color Texture2D::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  std::span<const std::uint8_t> p = pixels();
  std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * bytesPerPixel();
  if (format_ == TextureFormat::Alpha8) return {1.0f, 1.0f, 1.0f, p[i] / 255.0f};
  return {p[i] / 255.0f, p[i + 1] / 255.0f, p[i + 2] / 255.0f, p[i + 3] / 255.0f};
}

std::shared_ptr<Texture2D> Texture2D::Decode(std::string_view bytes, const std::string& what) {
  int w = 0, h = 0, channels = 0;
  // stb flips in place, so its buffer is already bottom row first and becomes the texture's own.
  stbi_set_flip_vertically_on_load_thread(1);
  stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                        &w, &h, &channels, 4);
  // Reset before the failure check, so that the flag doesn't stay set on this thread when the
  // Error is thrown.
  stbi_set_flip_vertically_on_load_thread(0);
  if (!data) throw Error(what + ": not a readable image (" + stbi_failure_reason() + ")");
  // The constructor that adopts a buffer is private, so make_shared can't call it.
  auto texture = std::shared_ptr<Texture2D>(new Texture2D(w, h, TextureFormat::RGBA32, PixelBuffer(data, stbi_image_free)));
  texture->name = what;
  return texture;
}

Texture2D::PixelSource Texture2D::FileSource(std::shared_ptr<const IAssetFiles> files, std::string path) {
  return [files = std::move(files), path = std::move(path)] {
    std::optional<std::string> bytes = files->Read(path);
    if (!bytes) throw Error("No picture \"" + path + "\" in " + files->Describe() + " to load again");
    return Decode(*bytes, path);
  };
}

std::shared_ptr<Texture2D> Texture2D::NeutralLut(int size) {
  // At least 2, since each channel is divided by size - 1.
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
  // Made on the first call and shared by all callers after that.
  static const std::shared_ptr<const Texture2D> white = Solid(Color::white, "White");
  return white;
}

const std::shared_ptr<const Texture2D>& Texture2D::Black() {
  static const std::shared_ptr<const Texture2D> black = Solid(Color::black, "Black");
  return black;
}

}  // namespace Engine
