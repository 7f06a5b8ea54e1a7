#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Font.h"
#include "engine/render/Texture2D.h"

namespace Engine {

/// A corner of 2D geometry in screen pixels (origin lower left, y up).
struct CanvasVertex {
  float x, y;
  float u, v;
  Color color;
};

/// A run of triangles sharing a texture and a clip rectangle.
struct CanvasDraw {
  std::shared_ptr<const Texture2D> texture;  // null: plain colour
  bool clipped = false;
  int clipX = 0, clipY = 0, clipWidth = 0, clipHeight = 0;  // pixels, lower-left origin
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

/// 2D drawing over the 3D scene in screen pixels: coloured and textured quads, triangles and
/// text, clipped by nested rectangles, drawn in the order added with alpha blending. The
/// renderer fills one per frame from the UI's draw list and the screen texts.
class CanvasBatch {
 public:
  void Clear();
  bool empty() const { return indices_.empty(); }

  void AddQuad(float x, float y, float width, float height, Color color, std::shared_ptr<const Texture2D> texture = nullptr,
               float u0 = 0.0f, float v0 = 0.0f, float u1 = 1.0f, float v1 = 1.0f);
  /// Triangles over `vertices` (indices relative to them).
  void AddTriangles(const std::vector<CanvasVertex>& vertices, const std::vector<std::uint32_t>& indices,
                    std::shared_ptr<const Texture2D> texture);
  /// A laid-out text whose block's upper-left corner is at (x, top).
  void AddText(const Font& font, const TextLayout& layout, float x, float top, Color color);

  /// Clips what follows to the rectangle, intersected with the enclosing clip.
  void PushClip(float x, float y, float width, float height);
  /// Ends the innermost clip; an unmatched pop does nothing.
  void PopClip();

  const std::vector<CanvasVertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  const std::vector<CanvasDraw>& draws() const { return draws_; }

 private:
  struct Clip {
    int x, y, width, height;
  };
  CanvasDraw& DrawFor(const std::shared_ptr<const Texture2D>& texture);

  std::vector<CanvasVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<CanvasDraw> draws_;
  std::vector<Clip> clips_;
};

}  // namespace Engine
