/*
 * Checks the path from a UI draw list to canvas geometry. PaintUiDrawList turns quads and texts
 * into vertices and indices in a CanvasBatch, which groups them into draws by texture and clip.
 * The tests read that geometry on the CPU, as covered area, block edges and draw records. They
 * share one shader library over the default resource folder, so fonts come from real files. Text
 * measuring is held to the same font that supplies the painted glyphs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/ResourceStore.h"
#include "engine/data/DirectoryAssetFiles.h"
#include "engine/render/CanvasBatch.h"
#include "engine/render/FontTextMeasurer.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/UiDrawListPainter.h"
#include "engine/scene/Runtime.h"

using namespace Engine;

namespace {

// Sums half the absolute cross product of two edges of each triangle, so the winding doesn't
// matter. Overlapping triangles count twice, so a fill that covers a spot more than once shows up
// as too much area. The bound k + 2 < size also copes with an empty index list, where size - 2
// would wrap around.
float Area(const CanvasBatch& canvas) {
  float sum = 0.0f;
  const auto& v = canvas.vertices();
  const auto& i = canvas.indices();
  for (std::size_t k = 0; k + 2 < i.size(); k += 3) {
    const CanvasVertex &a = v[i[k]], &b = v[i[k + 1]], &c = v[i[k + 2]];
    sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return sum;
}

// Built on the first call and kept for the whole run, so the tests below get the same library.
ShaderLibrary& Assets() {
  static ShaderLibrary library(std::make_shared<DirectoryAssetFiles>(ResourceStore::DefaultRoot()));
  return library;
}

}  // namespace

TEST(CanvasBatch, RunsShareADrawUntilTheTextureOrTheClipChanges) {
  CanvasBatch canvas;
  auto atlas = Texture2D::White();
  canvas.AddQuad(0, 0, 10, 10, Color::white);
  canvas.AddQuad(10, 0, 10, 10, Color::black);
  canvas.AddQuad(0, 10, 10, 10, Color::white, atlas);
  // The two clips meet in 5.5 to 20 on both axes. The left and lower edges go down to the whole
  // pixel 5 and the far edges stay at 20, which gives the width and height of 15 expected below.
  canvas.PushClip(5.5f, 5.5f, 100, 100);
  canvas.PushClip(0, 0, 20, 20);  // intersected with the outer clip
  canvas.AddQuad(0, 0, 10, 10, Color::white, atlas);
  canvas.PopClip();
  canvas.AddQuad(0, 0, 0, 10, Color::white, atlas);  // empty: nothing
  canvas.PopClip();
  canvas.PopClip();  // unmatched: ignored
  // Texture and clip state match the second draw again, yet this quad needs a draw of its own: the
  // clipped one lies between them and the painting order must hold.
  canvas.AddQuad(0, 0, 10, 10, Color::white, atlas);
  const auto& draws = canvas.draws();
  ASSERT_EQ(draws.size(), 4u);
  // Two quads of six indices each; their different colours don't split the draw.
  EXPECT_EQ(draws[0].indexCount, 12u);
  EXPECT_EQ(draws[0].texture, nullptr);
  EXPECT_EQ(draws[1].texture, atlas);
  EXPECT_FALSE(draws[1].clipped);
  EXPECT_TRUE(draws[2].clipped);
  EXPECT_EQ(draws[2].clipX, 5);
  EXPECT_EQ(draws[2].clipY, 5);
  EXPECT_EQ(draws[2].clipWidth, 15);
  EXPECT_EQ(draws[2].clipHeight, 15);
  EXPECT_FALSE(draws[3].clipped);
  EXPECT_EQ(draws[3].firstIndex, 24u);  // after 2 + 1 + 1 quads
}

TEST(UiDrawListPainter, RadialFillsSweepTheirShareOfTheQuad) {
  // The shares are multiples of an eighth because the diagonals and centre lines cut a square into
  // eight equal triangles, so there the share of the angle is also the share of the area. For
  // 0.125 that is 200 of 1600. Other fractions would not match in this way.
  struct Case {
    float fill;
    Ui::RadialOrigin origin;
    bool clockwise;
    float share;
  } cases[] = {
      {1.0f, Ui::RadialOrigin::Top, true, 1.0f},      {0.5f, Ui::RadialOrigin::Top, true, 0.5f},
      {0.25f, Ui::RadialOrigin::Right, false, 0.25f}, {0.125f, Ui::RadialOrigin::Bottom, true, 0.125f},
      {0.75f, Ui::RadialOrigin::Left, false, 0.75f},  {0.0f, Ui::RadialOrigin::Top, true, 0.0f},
  };
  for (const Case& c : cases) {
    Ui::UiDrawList list;
    Ui::UiQuad q;
    q.rect = {100, 100, 40, 40};
    q.radialFill = c.fill;
    q.radialOrigin = c.origin;
    q.radialClockwise = c.clockwise;
    list.commands.push_back(q);
    CanvasBatch canvas;
    PaintUiDrawList(list, canvas, Assets());
    EXPECT_NEAR(Area(canvas), 1600.0f * c.share, 0.5f) << c.fill;
  }
  // A quarter clockwise from the top covers the upper-right quarter only.
  Ui::UiDrawList list;
  Ui::UiQuad q;
  q.rect = {0, 0, 40, 40};
  // Origin and direction keep their defaults here, so this part also pins those to the top and
  // clockwise.
  q.radialFill = 0.25f;
  list.commands.push_back(q);
  CanvasBatch canvas;
  PaintUiDrawList(list, canvas, Assets());
  for (const CanvasVertex& v : canvas.vertices()) {
    EXPECT_GE(v.x, 20.0f - 1e-3f);
    EXPECT_GE(v.y, 20.0f - 1e-3f);
    // The texture is cut off by the sweep, not squeezed into it: a corner at x = 30 keeps u =
    // 0.75.
    EXPECT_NEAR(v.u, v.x / 40.0f, 1e-5f);
  }
}

TEST(UiDrawListPainter, TextsSitInTheirRectangleAsAligned) {
  // The rectangle runs from 10 to 210 across and from 110 to 310 upwards. As y grows upwards, the
  // upper edge is the larger number, 310.
  struct Case {
    Ui::TextAlignment alignment;
    float left, right, top, bottom;  // expected block edges, -1 where not checked
  } cases[] = {
      {Ui::TextAlignment::UpperLeft, 10, -1, 310, -1},
      {Ui::TextAlignment::LowerRight, -1, 210, -1, 110},
      {Ui::TextAlignment::MiddleCenter, -1, -1, -1, -1},
  };
  auto font = Assets().LoadFont();
  const float width = font->Measure("OK", 40).x;
  for (const Case& c : cases) {
    Ui::UiDrawList list;
    Ui::UiText t;
    t.rect = {10, 110, 200, 200};
    t.text = "OK";
    t.fontSize = 40;
    t.alignment = c.alignment;
    t.wrap = false;
    list.commands.push_back(t);
    CanvasBatch canvas;
    PaintUiDrawList(list, canvas, Assets());
    // Two glyphs with four corners each. This also makes sure the search for the edges below has
    // vertices to work on.
    ASSERT_EQ(canvas.vertices().size(), 8u);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const CanvasVertex& v : canvas.vertices()) {
      minX = std::min(minX, v.x);
      maxX = std::max(maxX, v.x);
      minY = std::min(minY, v.y);
      maxY = std::max(maxY, v.y);
    }
    // Glyph boxes sit a little inside the advance and the line: allow a few pixels.
    if (c.left >= 0) {
      EXPECT_NEAR(minX, c.left, 5.0f);
    }
    if (c.right >= 0) {
      EXPECT_NEAR(maxX, c.right, 5.0f);
    }
    if (c.top >= 0) {
      EXPECT_NEAR(maxY, c.top, 12.0f);
    }
    if (c.bottom >= 0) {
      EXPECT_NEAR(minY, c.bottom, 12.0f);
    }
    if (c.alignment == Ui::TextAlignment::MiddleCenter) {
      // The middle of the rectangle: 10 + 200 / 2 = 110 and 110 + 200 / 2 = 210.
      EXPECT_NEAR((minX + maxX) * 0.5f, 110.0f, 3.0f);
      EXPECT_NEAR((minY + maxY) * 0.5f, 210.0f, 6.0f);
    }
    EXPECT_NEAR(maxX - minX, width, 5.0f);
  }
}

TEST(UiDrawListPainter, MissingPicturesAreReportedOnceAndDrawnPlain) {
  Runtime runtime;  // faults are reported once per runtime
  LogCapture log;
  Ui::UiDrawList list;
  Ui::UiQuad q;
  q.rect = {0, 0, 10, 10};
  q.texture = "textures/ui/none-such.png";
  list.commands.push_back(q);
  list.commands.push_back(q);
  CanvasBatch canvas;
  PaintUiDrawList(list, canvas, Assets());
  // The list names the missing picture twice, but the second quad must not warn again.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  // Without a texture both quads fall into a single untextured draw of 2 * 6 indices.
  ASSERT_EQ(canvas.draws().size(), 1u);
  EXPECT_EQ(canvas.draws()[0].texture, nullptr);
  EXPECT_EQ(canvas.draws()[0].indexCount, 12u);
}

TEST(FontTextMeasurer, MeasuresAsTheRendererDraws) {
  FontTextMeasurer measurer(Assets());
  Vector2 size = measurer.Measure("Level 12", "", 30);
  EXPECT_EQ(size, Assets().LoadFont()->Measure("Level 12", 30));
  // A single line is exactly as high as the font size.
  EXPECT_FLOAT_EQ(size.y, 30.0f);
  EXPECT_EQ(measurer.Measure("Level 12", "fonts/NoSuch.ttf", 30), size);  // falls back to the default font
}
