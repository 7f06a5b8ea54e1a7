#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/Texture2D.h"

namespace Engine {

class IAssetFiles;

/// Horizontal placement of each line within a text block.
enum class TextAlignment { Left, Center, Right };

/// One glyph of laid-out text: a quad in pixels (y up) and its place in the font atlas.
struct GlyphQuad {
  float x0, y0, x1, y1;
  float u0, v0, u1, v1;
};

/// How to lay out a text.
struct TextLayoutSettings {
  /// Line height in pixels (from the font's ascent to its descent).
  float pixelSize = 32.0f;
  TextAlignment alignment = TextAlignment::Left;
  /// Distance of baselines, in line heights.
  float lineSpacing = 1.0f;
  /// Lines break at spaces to stay within this width; 0 or less: only at '\n'.
  float wrapWidth = 0.0f;
};

/// Text laid out as a block whose upper-left corner is (0, 0): lines go down into negative y.
struct TextLayout {
  std::vector<GlyphQuad> quads;
  float width = 0.0f;   // the widest line, or wrapWidth when wrapping
  float height = 0.0f;  // from the first line's top to the last line's bottom
  int lineCount = 0;
};

/// A TrueType font baked once into an alpha atlas (stb_truetype) at a fixed pixel height, and
/// laid out from the baked metrics at any size. Baked code points: printable ASCII, Latin-1 and
/// the common punctuation and currency signs; anything else draws as '?'. Plain data: the atlas
/// is uploaded by a GL renderer on first use (and, for a font from a file, released on the CPU
/// after that: see BakeAgainFrom).
class Font {
 public:
  static constexpr float kDefaultBakeSize = 64.0f;
  /// The game's default font file, under the assets folder.
  static constexpr const char* kDefaultFontPath = "fonts/DejaVuSans.ttf";

  /// Bakes the font in `ttf`; an Error naming `what` when the bytes are not a usable font.
  static std::shared_ptr<Font> FromTrueType(std::string ttf, const std::string& what,
                                            float bakeSize = kDefaultBakeSize);

  /// Makes the atlas unreadable (Texture2D): once uploaded its pixels go, and are baked again
  /// from the font file `files` holds at `path` if anything asks for them.
  void BakeAgainFrom(std::shared_ptr<const IAssetFiles> files, const std::string& path);

  const std::string& name() const { return name_; }
  const std::shared_ptr<const Texture2D>& atlas() const { return atlas_; }
  float bakeSize() const { return bakeSize_; }
  /// Ascent and descent (negative) as fractions of the line height.
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }
  /// True when the code point has its own glyph.
  bool HasGlyph(char32_t codePoint) const { return glyphs_.count(codePoint) != 0; }

  TextLayout Layout(std::string_view utf8, const TextLayoutSettings& settings) const;
  /// Width and height in pixels of `utf8` at `pixelSize` (no wrapping).
  Vector2 Measure(std::string_view utf8, float pixelSize) const;

 private:
  struct Glyph {
    float x0, y0, x1, y1;  // quad relative to the pen, in baked pixels, y up
    float u0, v0, u1, v1;
    float advance;
  };
  const Glyph& GlyphOf(char32_t codePoint) const;
  float Advance(const std::u32string& text, std::size_t from, std::size_t to) const;

  std::string name_;
  float bakeSize_ = kDefaultBakeSize;
  float ascent_ = 0.8f;
  float descent_ = -0.2f;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::shared_ptr<const Texture2D> atlas_;
};

}  // namespace Engine
