#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace Engine {

enum class TextureFormat { RGBA32, Alpha8 };
enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

/// An image in memory: 8-bit RGBA or 8-bit alpha (font atlases, read by shaders as white with
/// that alpha). Rows are stored bottom row first, so texture coordinate (0, 0) is the lower-left
/// corner of the picture, as in the game's designer textures. Plain data: a GL renderer uploads
/// it on first use and again after each Apply().
class Texture2D {
 public:
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  int bytesPerPixel() const { return format_ == TextureFormat::RGBA32 ? 4 : 1; }

  std::string name;
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Clamp;
  /// Builds a mip chain on upload (text atlases shown small).
  bool mipmaps = false;

  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  std::vector<std::uint8_t>& pixels() { return pixels_; }
  void SetPixel(int x, int y, Color color);
  Color GetPixel(int x, int y) const;
  /// Marks the pixels as changed (renderers upload them again).
  void Apply() { ++version_; }

  std::uint64_t id() const { return id_; }
  std::uint64_t version() const { return version_; }

  /// Decodes a PNG (or any format stb_image reads) into an RGBA texture; an Error naming `what`
  /// when the bytes are not an image.
  static std::shared_ptr<Texture2D> Decode(std::string_view bytes, const std::string& what);
  /// A colour-grading lookup strip of `size` colours per axis that maps every colour to itself:
  /// size² × size pixels, red along x within each of `size` blue slices laid side by side,
  /// green along y.
  static std::shared_ptr<Texture2D> NeutralLut(int size);

  /// 1×1 white and black textures (defaults of texture properties).
  static const std::shared_ptr<const Texture2D>& White();
  static const std::shared_ptr<const Texture2D>& Black();

 private:
  int width_;
  int height_;
  TextureFormat format_;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t id_;
  std::uint64_t version_ = 1;
};

}  // namespace Engine
