/*
 * Checks text on its way from bytes to triangles: decoding UTF-8, baking glyphs into an atlas,
 * laying out quads in lines, and building a mesh the renderer draws with the scene. The font tests
 * need no runtime, while the TextMesh tests use the render fixture. In a layout, y is 0 at the top
 * of the block and negative below it, with y0 the lower and y1 the upper edge of a glyph.
 */
#include "RenderFixture.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Utf8.h"

using namespace RenderTest;

namespace {
std::shared_ptr<const Font> DefaultFont() { return ShaderLibrary::Shared().LoadFont(); }
}  // namespace

TEST(Utf8, DecodesMultiByteTextAndReplacesBrokenBytes) {
  EXPECT_EQ(DecodeUtf8("X×2 €"), (std::u32string{U'X', U'\u00D7', U'2', U' ', U'\u20AC'}));
  EXPECT_EQ(DecodeUtf8("a\xC3"), (std::u32string{U'a', U'\uFFFD'}));
  // E2 announces two continuation bytes but only 82 follows. Each of the two bytes becomes its own
  // replacement character, and the x after them survives.
  EXPECT_EQ(DecodeUtf8("\xE2\x82x"), (std::u32string{U'\uFFFD', U'\uFFFD', U'x'}));
  EXPECT_EQ(DecodeUtf8("\xFF"), std::u32string{U'\uFFFD'});
}

TEST(Font, BakesTheDefaultFontIntoAnAlphaAtlas) {
  auto font = DefaultFont();
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->atlas()->format(), TextureFormat::Alpha8);
  for (char32_t c : {U'A', U'g', U'0', U'\u00D7', U'\u20AC', U'\u2026'}) EXPECT_TRUE(font->HasGlyph(c)) << int(c);
  EXPECT_FALSE(font->HasGlyph(U'\u4E2D'));
  EXPECT_GT(font->ascent(), 0.5f);
  EXPECT_LT(font->descent(), 0.0f);
  // The metrics are fractions of the line height: an ascent of 0.75 would go with a descent of
  // -0.25.
  EXPECT_NEAR(font->ascent() - font->descent(), 1.0f, 1e-5f);
  // No more rows than the glyphs need: the driver keeps all of them.
  EXPECT_EQ(font->atlas()->width(), 1024);
  EXPECT_EQ(font->atlas()->height(), 256);
}

TEST(Font, GlyphsTooManyForTheFirstAtlasGrowItAndStayInside) {
  std::optional<std::string> ttf = ShaderLibrary::Shared().files().Read(Font::kDefaultFontPath);
  ASSERT_TRUE(ttf.has_value());
  auto font = Font::FromTrueType(std::move(*ttf), "twice the size", 2 * Font::kDefaultBakeSize);
  // The default atlas holds 1024 × 256 = 262144 texels; doubling the bake size must need more.
  EXPECT_GT(font->atlas()->width() * font->atlas()->height(), 1024 * 256);
  TextLayout layout = font->Layout("Wg\u00C5\u20AC", {64.0f});
  ASSERT_EQ(layout.quads.size(), 4u);
  for (const GlyphQuad& q : layout.quads)
    for (float uv : {q.u0, q.v0, q.u1, q.v1}) {
      // Coordinates are fractions of the final atlas, so a glyph placed beyond its edge would give
      // a value above 1.
      EXPECT_GE(uv, 0.0f);
      EXPECT_LE(uv, 1.0f);
    }
}

TEST(Font, LaysOutLinesOfTheRequestedHeightAlignedInTheirBlock) {
  auto font = DefaultFont();
  TextLayout one = font->Layout("Coins", {32.0f});
  EXPECT_EQ(one.lineCount, 1);
  EXPECT_FLOAT_EQ(one.height, 32.0f);
  EXPECT_EQ(one.quads.size(), 5u);
  // Twice the size: twice as wide.
  EXPECT_NEAR(font->Measure("Coins", 64.0f).x, one.width * 2.0f, 0.01f);
  for (const GlyphQuad& q : one.quads) {
    EXPECT_LE(q.y1, 0.5f);  // everything hangs below the block's top
    EXPECT_GE(q.y0, -32.5f);
  }

  TextLayout two = font->Layout("Level\n1", {32.0f, TextAlignment::Right, 1.5f});
  EXPECT_EQ(two.lineCount, 2);
  // The first line takes 32 and the second adds 32 times the spacing of 1.5, so 32 + 48 = 80.
  EXPECT_FLOAT_EQ(two.height, 32.0f + 48.0f);
  // Right aligned: the short second line ends where the first does.
  EXPECT_NEAR(two.quads.back().x1, two.quads[4].x1, 4.0f);
  EXPECT_GT(two.quads.back().x0, two.width * 0.5f);

  TextLayout wrapped = font->Layout("one two three four", {20.0f, TextAlignment::Left, 1.0f, 60.0f});
  EXPECT_GE(wrapped.lineCount, 3);
  // With a wrap width set, the block reports that width and not the width of its longest line.
  EXPECT_FLOAT_EQ(wrapped.width, 60.0f);
  EXPECT_EQ(wrapped.quads.size(), 15u);  // the spaces that broke lines draw nothing
}

using TextMeshTest = RenderFixture;

TEST_F(TextMeshTest, BuildsOneQuadPerVisibleGlyphAnchoredAtTheObject) {
  GameObject& o = GameObject::Create("Label");
  auto& text = o.AddComponent<TextMesh>();
  text.text = "+5 x";
  text.anchor = TextAnchor::MiddleCenter;
  text.characterSize = 2.0f;
  auto mesh = text.meshToDraw();
  ASSERT_NE(mesh, nullptr);
  // Three visible glyphs with 4 vertices each make 12, and two triangles each make 18 indices; the
  // space adds nothing.
  EXPECT_EQ(mesh->vertices().size(), 12u);  // '+', '5', 'x'
  EXPECT_EQ(mesh->triangles().size(), 18u);
  // Line height 2 world units, centred on the object.
  Vector2 size = text.size();
  EXPECT_NEAR(size.y, 2.0f, 1e-4f);
  // The sum of both edges is 0 for a perfectly centred mesh. The slack allows for ink that does
  // not fill the measured width evenly.
  EXPECT_NEAR(mesh->boundsMin().x + mesh->boundsMax().x, 0.0f, size.x * 0.2f);
  EXPECT_LT(mesh->boundsMin().y, 0.0f);
  EXPECT_GT(mesh->boundsMax().y, 0.0f);

  // Unchanged fields: the same mesh; a new text: a new one, and the colour goes to the material.
  EXPECT_EQ(text.meshToDraw(), mesh);
  text.text = "+6 x";
  text.color = Color(1, 0, 0, 1);
  // The local pointer keeps the old mesh alive, so a new mesh cannot reuse its address and pass
  // for the same one.
  EXPECT_NE(text.meshToDraw(), mesh);
  ASSERT_NE(text.sharedMaterial(), nullptr);
  EXPECT_EQ(text.sharedMaterial()->shader()->name, "Engine/Text");
  EXPECT_EQ(text.sharedMaterial()->GetColor("_Color"), Color(1, 0, 0, 1));
  // The test assigns no font, so the component must have filled in one itself.
  EXPECT_EQ(text.sharedMaterial()->GetTexture("_MainTex"), text.font->atlas());

  text.anchor = TextAnchor::LowerLeft;
  auto lowerLeft = text.meshToDraw();
  EXPECT_GT(lowerLeft->boundsMin().y, -0.8f);  // only descenders dip below the origin
  EXPECT_GE(lowerLeft->boundsMin().x, -0.01f);
}

TEST_F(TextMeshTest, WorldTextIsDrawnTransparentWithTheScene) {
  MakeCamera();
  GameObject& o = GameObject::Create("Label");
  o.AddComponent<TextMesh>().text = "Hi";
  runtime.loop().RunFrames(1);
  // at(0) throws if there is no pass, where operator[] would read out of range.
  const auto& draws = renderer.lastFrame().cameras.at(0).draws;
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].queue, Shader::kTransparentQueue);
}
