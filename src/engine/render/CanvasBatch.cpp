/*
 * Collects a canvas's geometry into one vertex list and one index list, with a list of draws that
 * each cover a run of indices sharing a texture and a clip. Quads, triangles and text pass through
 * the same choice of draw, and the innermost clip on the stack applies to whatever is added while
 * it is there.
 */
#include "engine/render/CanvasBatch.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void CanvasBatch::Clear() {
  vertices_.clear();
  indices_.clear();
  draws_.clear();
  clips_.clear();
}

CanvasDraw& CanvasBatch::DrawFor(const std::shared_ptr<const Texture2D>& texture) {
  const bool clipped = !clips_.empty();
  // Without a clip the rectangle is zeroed and only the flag counts.
  const Clip clip = clipped ? clips_.back() : Clip{0, 0, 0, 0};
  if (!draws_.empty()) {
    CanvasDraw& last = draws_.back();
    bool sameClip = last.clipped == clipped && (!clipped || (last.clipX == clip.x && last.clipY == clip.y &&
                                                             last.clipWidth == clip.width && last.clipHeight == clip.height));
    // Only the last draw may grow: its indices end the list, and joining an earlier one would
    // change the painting order.
    if (last.texture == texture && sameClip) return last;
  }
  CanvasDraw draw;
  draw.texture = texture;
  draw.clipped = clipped;
  draw.clipX = clip.x;
  draw.clipY = clip.y;
  draw.clipWidth = clip.width;
  draw.clipHeight = clip.height;
  draw.firstIndex = static_cast<std::uint32_t>(indices_.size());
  draws_.push_back(draw);
  return draws_.back();
}

void CanvasBatch::AddQuad(float x, float y, float w, float h, Color color, std::shared_ptr<const Texture2D> texture,
                          float u0, float v0, float u1, float v1) {
  if (w <= 0.0f || h <= 0.0f) return;
  CanvasDraw& draw = DrawFor(texture);
  // Indices count from the start of the shared vertex list: with 4 vertices present, a quad adds
  // 4, 5, 6 and 4, 6, 7.
  auto base = static_cast<std::uint32_t>(vertices_.size());
  vertices_.push_back({x, y, u0, v0, color});
  vertices_.push_back({x + w, y, u1, v0, color});
  vertices_.push_back({x + w, y + h, u1, v1, color});
  vertices_.push_back({x, y + h, u0, v1, color});
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  draw.indexCount += 6;
}

void CanvasBatch::AddTriangles(const std::vector<CanvasVertex>& vertices, const std::vector<std::uint32_t>& indices,
                               std::shared_ptr<const Texture2D> texture) {
  if (indices.empty()) return;
  CanvasDraw& draw = DrawFor(texture);
  auto base = static_cast<std::uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  // The caller's indices start at 0 for its own vertices, so each is shifted past those already
  // stored.
  for (std::uint32_t i : indices) indices_.push_back(base + i);
  draw.indexCount += static_cast<std::uint32_t>(indices.size());
}

void CanvasBatch::AddText(const Font& font, const TextLayout& layout, float x, float top, Color color) {
  for (const GlyphQuad& q : layout.quads)
    AddQuad(x + q.x0, top + q.y0, q.x1 - q.x0, q.y1 - q.y0, color, font.atlas(), q.u0, q.v0, q.u1, q.v1);
}

void CanvasBatch::PushClip(float x, float y, float width, float height) {
  // Rounds outwards to whole units so that no partly covered edge is lost: x 10.4 with width 20
  // spans 10 to 31.
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  int x1 = static_cast<int>(std::ceil(x + std::max(width, 0.0f))), y1 = static_cast<int>(std::ceil(y + std::max(height, 0.0f)));
  if (!clips_.empty()) {
    const Clip& outer = clips_.back();
    x0 = std::max(x0, outer.x);
    y0 = std::max(y0, outer.y);
    x1 = std::min(x1, outer.x + outer.width);
    y1 = std::min(y1, outer.y + outer.height);
  }
  // Clips that do not meet give size 0, not a negative one: 0..10 around 20..30 leaves x 20, width
  // 0. It is pushed all the same, so each PopClip still matches its PushClip.
  clips_.push_back({x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)});
}

void CanvasBatch::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
}

}  // namespace Engine
