/*
 * Turns TrueType bytes into an alpha atlas plus per-glyph metrics, then lays text out from those
 * metrics alone. FromTrueType packs the code points, flips the atlas rows and stores each glyph as
 * a box around the pen in baked pixels. Layout decodes the text, cuts it into lines, measures them
 * and places quads, scaling by pixelSize / bakeSize_, and Measure reads its size from the same
 * pass. BakeAgainFrom lets the atlas drop its pixels and repeats the bake on request.
 */
#include "engine/render/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <optional>

#include "engine/core/Error.h"
#include "engine/data/IAssetFiles.h"
#include "engine/render/Utf8.h"

namespace Engine {

namespace {

// Beyond ASCII and Latin-1: dashes, quotes, bullet, ellipsis, euro.
const int kExtraCodePoints[] = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC};

// One slot per code point in range order: 95 for 32 to 126, 96 for 160 to 255. The control codes
// 127 to 159 between them are not baked.
struct Packed {
  std::vector<stbtt_packedchar> ascii = std::vector<stbtt_packedchar>(95);
  std::vector<stbtt_packedchar> latin = std::vector<stbtt_packedchar>(96);
  std::vector<stbtt_packedchar> extra = std::vector<stbtt_packedchar>(std::size(kExtraCodePoints));
};

// Packs every range into `bitmap` (w×h, top row first); false when they do not fit.
bool Pack(const std::string& ttf, float size, int w, int h, unsigned char* bitmap, Packed& packed) {
  stbtt_pack_context pc;
  if (!stbtt_PackBegin(&pc, bitmap, w, h, 0, 1, nullptr)) return false;
  stbtt_PackSetSkipMissingCodepoints(&pc, 1);
  stbtt_pack_range ranges[3] = {};
  // A positive font_size means pixels from ascent to descent, the same span FromTrueType divides
  // by for ascent_ and descent_.
  ranges[0].font_size = size;
  ranges[0].first_unicode_codepoint_in_range = 32;
  ranges[0].num_chars = 95;
  ranges[0].chardata_for_range = packed.ascii.data();
  ranges[1].font_size = size;
  ranges[1].first_unicode_codepoint_in_range = 160;
  ranges[1].num_chars = 96;
  ranges[1].chardata_for_range = packed.latin.data();
  ranges[2].font_size = size;
  ranges[2].array_of_unicode_codepoints = const_cast<int*>(kExtraCodePoints);
  ranges[2].num_chars = static_cast<int>(std::size(kExtraCodePoints));
  ranges[2].chardata_for_range = packed.extra.data();
  const auto* data = reinterpret_cast<const unsigned char*>(ttf.data());
  int ok = stbtt_PackFontRanges(&pc, data, 0, ranges, 3);
  stbtt_PackEnd(&pc);
  return ok != 0;
}

}  // namespace

std::shared_ptr<Font> Font::FromTrueType(std::string ttf, const std::string& what, float bakeSize) {
  const auto* data = reinterpret_cast<const unsigned char*>(ttf.data());
  stbtt_fontinfo info;
  // The length test comes first because stb reads the header without knowing the buffer's size.
  if (ttf.size() < 12 || stbtt_GetFontOffsetForIndex(data, 0) < 0 || !stbtt_InitFont(&info, data, 0))
    throw Error(what + ": not a TrueType font");

  auto font = std::shared_ptr<Font>(new Font());
  font->name_ = what;
  font->bakeSize_ = bakeSize;
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  // Descent is negative, so the difference is the full height: 800 and -200 give a span of 1000
  // and fractions 0.8 and -0.2.
  const float span = static_cast<float>(ascent - descent);
  if (span <= 0.0f) throw Error(what + ": the font has no vertical metrics");
  font->ascent_ = ascent / span;
  font->descent_ = descent / span;

  // Baked straight into the atlas, then its rows turned over in place: no second bitmap. The
  // default font at its baked size fills 243 rows of 1024 pixels, and the driver keeps every row
  // (and its mip chain) for the whole run, so the first try is 1024 × 256; larger sizes grow it.
  Packed packed;
  int w = 1024, h = 256;
  auto atlas = std::make_shared<Texture2D>(w, h, TextureFormat::Alpha8);
  // A failed try starts over in a fresh atlas with the smaller side doubled: 1024×256, 1024×512,
  // 1024×1024, then 2048×1024. The final w and h also scale the texture coordinates below.
  while (!Pack(ttf, bakeSize, w, h, atlas->pixels().data(), packed)) {
    if (w >= 4096) throw Error(what + ": the glyphs do not fit in a 4096×4096 atlas");
    (h < w ? h : w) *= 2;
    atlas.reset();  // before the bigger one, so the two are never held at once
    atlas = std::make_shared<Texture2D>(w, h, TextureFormat::Alpha8);
  }
  atlas->name = what + " atlas";
  atlas->mipmaps = true;
  atlas->filterMode = FilterMode::Trilinear;
  std::span<std::uint8_t> rows = atlas->pixels();  // stb's top row goes last: rows are kept bottom first
  // With h = 256, row 0 trades with 255 and so on up to 127 with 128.
  for (int y = 0; y < h / 2; ++y)
    std::swap_ranges(rows.begin() + static_cast<std::ptrdiff_t>(y) * w, rows.begin() + static_cast<std::ptrdiff_t>(y + 1) * w,
                     rows.begin() + static_cast<std::ptrdiff_t>(h - 1 - y) * w);

  // stb measures y downwards from the baseline, so the signs flip and top and bottom swap: yoff
  // -40 and yoff2 10 become y1 = 40 and y0 = -10. The v coordinates turn over to match the flipped
  // rows. A space has an empty box but an advance, so it is kept.
  auto add = [&](char32_t cp, const stbtt_packedchar& c) {
    if (c.x1 <= c.x0 && c.xadvance == 0.0f) return;  // missing from the font
    Glyph g;
    g.x0 = c.xoff;
    g.x1 = c.xoff2;
    g.y0 = -c.yoff2;
    g.y1 = -c.yoff;
    g.u0 = c.x0 / static_cast<float>(w);
    g.u1 = c.x1 / static_cast<float>(w);
    g.v0 = 1.0f - c.y1 / static_cast<float>(h);
    g.v1 = 1.0f - c.y0 / static_cast<float>(h);
    g.advance = c.xadvance;
    font->glyphs_[cp] = g;
  };
  for (int i = 0; i < 95; ++i) add(static_cast<char32_t>(32 + i), packed.ascii[i]);
  for (int i = 0; i < 96; ++i) add(static_cast<char32_t>(160 + i), packed.latin[i]);
  for (std::size_t i = 0; i < std::size(kExtraCodePoints); ++i) add(static_cast<char32_t>(kExtraCodePoints[i]), packed.extra[i]);
  // GlyphOf falls back to '?' and maps tabs to the space, so its lookup of '?' relies on this
  // check.
  if (!font->HasGlyph(U'?') || !font->HasGlyph(U' ')) throw Error(what + ": the font lacks basic Latin glyphs");
  font->atlas_ = std::move(atlas);
  return font;
}

void Font::BakeAgainFrom(std::shared_ptr<const IAssetFiles> files, const std::string& path) {
  // The font made its atlas, so it may still change how the atlas keeps its pixels.
  auto atlas = std::const_pointer_cast<Texture2D>(atlas_);
  atlas->readable = false;
  // The callback holds copies of the path, name and size and a share of `files`, not the font, so
  // it can outlive the font. The same file and size are needed for the stored glyph coordinates to
  // match the new pixels.
  atlas->SetPixelSource([files = std::move(files), path, what = name_, size = bakeSize_]() -> std::shared_ptr<Texture2D> {
    std::optional<std::string> bytes = files->Read(path);
    if (!bytes) throw Error("No font \"" + path + "\" in " + files->Describe() + " to bake again");
    return std::const_pointer_cast<Texture2D>(FromTrueType(std::move(*bytes), what, size)->atlas_);
  });
}

const Font::Glyph& Font::GlyphOf(char32_t cp) const {
  // A tab is as wide as one space. A no-break space looks like a space here, yet Layout does not
  // break at it, since it compares the raw text with U' '.
  if (cp == U'\t' || cp == U'\u00A0') cp = U' ';
  auto it = glyphs_.find(cp);
  return it != glyphs_.end() ? it->second : glyphs_.at(U'?');
}

// Sums [from, to) in baked pixels without kerning; callers multiply by their scale.
float Font::Advance(const std::u32string& text, std::size_t from, std::size_t to) const {
  float sum = 0.0f;
  for (std::size_t i = from; i < to; ++i) sum += GlyphOf(text[i]).advance;
  return sum;
}

TextLayout Font::Layout(std::string_view utf8, const TextLayoutSettings& settings) const {
  TextLayout out;
  const std::u32string text = DecodeUtf8(utf8);
  if (text.empty()) return out;
  const float scale = settings.pixelSize / bakeSize_;

  // Lines as [begin, end) ranges of the text, '\n' and the spaces lines break at left out.
  std::vector<std::pair<std::size_t, std::size_t>> lines;
  std::size_t start = 0;
  // Running one step past the end closes the last line like a '\n' would, so there is at least one
  // line, and "a\n" gives two, the second empty.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != U'\n') continue;
    std::size_t lineStart = start;
    if (settings.wrapWidth > 0.0f) {
      std::size_t lastSpace = std::u32string::npos;
      // Breaks at the last space once the line grows too wide. With 10-pixel glyphs and a width of
      // 45, "aa bb" overflows at its fifth character and splits into [0, 2) and [3, 5). A word
      // with no earlier space to break at stays whole and may stick out.
      for (std::size_t k = lineStart; k < i; ++k) {
        if (text[k] == U' ') lastSpace = k;
        if (Advance(text, lineStart, k + 1) * scale > settings.wrapWidth && lastSpace != std::u32string::npos &&
            lastSpace > lineStart) {
          lines.emplace_back(lineStart, lastSpace);
          lineStart = lastSpace + 1;
          lastSpace = std::u32string::npos;
        }
      }
    }
    lines.emplace_back(lineStart, i);
    start = i + 1;
  }

  std::vector<float> widths;
  // b and e are copies, so trimming changes the measured width but not the range drawn.
  for (auto [b, e] : lines) {
    while (e > b && text[e - 1] == U' ') --e;  // trailing spaces do not count for alignment
    widths.push_back(Advance(text, b, e) * scale);
  }
  const float widest = *std::max_element(widths.begin(), widths.end());
  out.width = settings.wrapWidth > 0.0f ? settings.wrapWidth : widest;
  const float lineHeight = settings.pixelSize * settings.lineSpacing;
  out.lineCount = static_cast<int>(lines.size());
  // Three lines at size 20 with spacing 1.5 are 20 + 2 × 30 = 80 high.
  out.height = settings.pixelSize + (out.lineCount - 1) * lineHeight;

  for (std::size_t l = 0; l < lines.size(); ++l) {
    float x = 0.0f;
    if (settings.alignment == TextAlignment::Center) x = (out.width - widths[l]) * 0.5f;
    if (settings.alignment == TextAlignment::Right) x = out.width - widths[l];
    // The block's top is y = 0, so the first baseline lies one ascent below: -16 for size 20 and
    // ascent 0.8.
    const float baseline = -ascent_ * settings.pixelSize - static_cast<float>(l) * lineHeight;
    for (std::size_t i = lines[l].first; i < lines[l].second; ++i) {
      const Glyph& g = GlyphOf(text[i]);
      // Glyphs without a box, such as the space, add no quad but still move the pen.
      if (g.x1 > g.x0 && g.y1 > g.y0)
        out.quads.push_back({x + g.x0 * scale, baseline + g.y0 * scale, x + g.x1 * scale, baseline + g.y1 * scale, g.u0,
                             g.v0, g.u1, g.v1});
      x += g.advance * scale;
    }
  }
  return out;
}

Vector2 Font::Measure(std::string_view utf8, float pixelSize) const {
  TextLayout layout = Layout(utf8, {pixelSize, TextAlignment::Left, 1.0f, 0.0f});
  return {layout.width, layout.height};
}

}  // namespace Engine
