#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace Engine {

class IAssetFiles;

enum class TextureFormat { RGBA32, Alpha8 };
enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

/// An image in memory: 8-bit RGBA or 8-bit alpha (font atlases, read by shaders as white with
/// that alpha). Rows are stored bottom row first, so texture coordinate (0, 0) is the lower-left
/// corner of the picture, as in the game's designer textures. Plain data: a GL renderer uploads
/// it on first use and again after each Apply().
///
/// CPU pixels and readability: a picture decoded from a file, or baked from one, is not
/// `readable`. Once a renderer has uploaded it, it releases the CPU copy, so a windowed run holds
/// each picture once, in the driver; the copy comes back from the texture's pixel source (the
/// file decoded again) the next time anything asks for the pixels: pixels(), GetPixel or another
/// renderer's upload. Textures made in code stay readable, and so does every texture of a
/// headless run, which never uploads. A texture without a source is never released; writing to
/// the pixels forgets the source (they are the code's from then on).
class Texture2D {
 public:
  /// Makes the texture's pixels again, in the same size and format (a fresh decode of its file).
  using PixelSource = std::function<std::shared_ptr<Texture2D>()>;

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
  /// Keeps the CPU pixels after upload (see above); false for pictures from files.
  bool readable = true;

  /// width × height × bytesPerPixel bytes, bottom row first; brought back from the source first
  /// when a renderer has released them.
  std::span<const std::uint8_t> pixels() const;
  /// Writable pixels: the texture forgets its source and keeps them from now on.
  std::span<std::uint8_t> pixels();
  void SetPixel(int x, int y, Color color);
  Color GetPixel(int x, int y) const;
  /// Marks the pixels as changed (renderers upload them again).
  void Apply() { ++version_; }

  std::uint64_t id() const { return id_; }
  std::uint64_t version() const { return version_; }

  /// Where released pixels come back from; null: they are never released.
  void SetPixelSource(PixelSource source) { source_ = std::move(source); }
  /// For renderers, right after uploading: drops the CPU pixels of an unreadable texture that
  /// has a source. The texture stays the same picture, so a const one may do it.
  void ReleaseUploadedPixels() const;
  /// False while the pixels are released.
  bool hasPixels() const { return pixels_ != nullptr; }

  /// Decodes a PNG (or any format stb_image reads) into an RGBA texture, keeping the decoder's
  /// buffer rather than a copy of it; an Error naming `what` when the bytes are not an image.
  /// The texture is readable and has no source: loaders of files set both.
  static std::shared_ptr<Texture2D> Decode(std::string_view bytes, const std::string& what);
  /// A source that decodes the picture `files` holds at `path` again; an Error when it is gone.
  static PixelSource FileSource(std::shared_ptr<const IAssetFiles> files, std::string path);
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
  // malloc'd by us or by the decoder, freed by the matching function.
  using PixelBuffer = std::unique_ptr<std::uint8_t, void (*)(void*)>;
  Texture2D(int width, int height, TextureFormat format, PixelBuffer pixels);
  std::size_t byteCount() const { return static_cast<std::size_t>(width_) * height_ * bytesPerPixel(); }
  void Reload() const;

  TextureFormat format_;
  // Released (null) and brought back behind a const texture: it stays the same picture.
  mutable PixelBuffer pixels_;
  mutable PixelSource source_;
  std::uint64_t id_;
  std::uint64_t version_ = 1;
};

}  // namespace Engine
