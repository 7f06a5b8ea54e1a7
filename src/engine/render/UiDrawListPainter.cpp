/*
 * Translates a UI draw list into canvas geometry, one command at a time and in list order. Quads
 * resolve their texture and become either a plain rectangle or, when partly filled, a triangle
 * fan; texts resolve a font, are laid out and then placed in their rectangle. Load failures are
 * turned into a fallback here instead of ending the paint, and WarnOnce() keeps a fault that
 * recurs each frame from flooding the log. Coordinates have y pointing up, so the top of a
 * rectangle is its yMax.
 */
#include "engine/render/UiDrawListPainter.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/RuntimeContext.h"
#include "engine/render/ShaderLibrary.h"

namespace Engine {

namespace {

// The faults one runtime has reported: once per path, not every frame.
struct ReportedUiFaults {
  std::set<std::string> keys;
};

// insert() reports true only for a key not seen before, so later calls with the same key log
// nothing. Callers prefix the key with the kind of asset, which keeps a texture and a font with
// the same path apart.
void WarnOnce(const std::string& key, const std::string& text) {
  if (RuntimeContext::Current().Get<ReportedUiFaults>().keys.insert(key).second) Log::Warning("render", text);
}

std::shared_ptr<const Texture2D> TextureOf(const std::string& path, ShaderLibrary& assets) {
  // An empty path means a quad of plain colour, not a fault.
  if (path.empty()) return nullptr;
  try {
    return assets.LoadTexture(path);
  } catch (const Error& e) {
    WarnOnce("texture:" + path, std::string("UI picture drawn plain: ") + e.what());
    return nullptr;
  }
}

std::shared_ptr<const Font> FontOf(const std::string& path, ShaderLibrary& assets) {
  try {
    return assets.LoadFont(path);
  } catch (const Error& e) {
    if (path.empty()) {
      WarnOnce("font:", std::string("UI text not drawn: ") + e.what());
      return nullptr;
    }
    WarnOnce("font:" + path, std::string("UI text in the default font: ") + e.what());
    // Recurses at most once: a failure with the empty path returns null above.
    return FontOf({}, assets);
  }
}

// Angles are in degrees, counterclockwise from the +x axis.
float OriginAngle(Ui::RadialOrigin origin) {
  switch (origin) {
    case Ui::RadialOrigin::Right: return 0.0f;
    case Ui::RadialOrigin::Top: return 90.0f;
    case Ui::RadialOrigin::Left: return 180.0f;
    case Ui::RadialOrigin::Bottom: return 270.0f;
  }
  return 90.0f;
}

// The part of the quad swept from its origin by fill × 360°, as a fan around the centre whose
// rim follows the rectangle (its corners are rim points wherever the sweep passes them).
void AddRadial(const Ui::UiQuad& q, CanvasBatch& canvas, std::shared_ptr<const Texture2D> texture) {
  const float fill = std::clamp(q.radialFill, 0.0f, 1.0f);
  if (fill <= 0.0f) return;
  const float hw = q.rect.width * 0.5f, hh = q.rect.height * 0.5f;
  const float cx = q.rect.x + hw, cy = q.rect.y + hh;
  const float dir = q.radialClockwise ? -1.0f : 1.0f;
  const float start = OriginAngle(q.radialOrigin), sweep = fill * 360.0f;

  std::vector<float> offsets{0.0f, sweep};  // degrees along the sweep
  const float cornerAngle = std::atan2(hh, hw) * Mathf::Rad2Deg;
  for (float corner : {cornerAngle, 180.0f - cornerAngle, 180.0f + cornerAngle, 360.0f - cornerAngle}) {
    // The 720 keeps the value positive, since fmod keeps the sign of its first argument and would
    // otherwise return negative offsets.
    float offset = std::fmod((corner - start) * dir + 720.0f, 360.0f);
    // Strict bounds, because both ends of the sweep are already in the list.
    if (offset > 0.0f && offset < sweep) offsets.push_back(offset);
  }
  std::sort(offsets.begin(), offsets.end());

  auto vertex = [&](float x, float y) {
    float tx = (x - q.rect.x) / q.rect.width, ty = (y - q.rect.y) / q.rect.height;
    return CanvasVertex{x, y, q.uv.x + tx * q.uv.width, q.uv.y + ty * q.uv.height, q.color};
  };
  std::vector<CanvasVertex> vertices{vertex(cx, cy)};
  for (float offset : offsets) {
    float a = (start + dir * offset) * Mathf::Deg2Rad;
    float dx = std::cos(a), dy = std::sin(a);
    // The distance along the ray to whichever side it meets first. A ray nearly parallel to a side
    // gets a huge distance for it, so the other side wins and nothing is divided by zero.
    float t = std::min(std::abs(dx) > 1e-6f ? hw / std::abs(dx) : 1e30f, std::abs(dy) > 1e-6f ? hh / std::abs(dy) : 1e30f);
    vertices.push_back(vertex(cx + dx * t, cy + dy * t));
  }
  std::vector<std::uint32_t> indices;
  for (std::uint32_t i = 1; i + 1 < vertices.size(); ++i) indices.insert(indices.end(), {0u, i, i + 1});
  canvas.AddTriangles(vertices, indices, std::move(texture));
}

void AddQuad(const Ui::UiQuad& q, CanvasBatch& canvas, ShaderLibrary& assets) {
  if (q.rect.width <= 0.0f || q.rect.height <= 0.0f) return;
  auto texture = TextureOf(q.texture, assets);
  if (q.radialFill < 1.0f) {
    AddRadial(q, canvas, std::move(texture));
    return;
  }
  canvas.AddQuad(q.rect.x, q.rect.y, q.rect.width, q.rect.height, q.color, std::move(texture), q.uv.x, q.uv.y,
                 q.uv.xMax(), q.uv.yMax());
}

void AddText(const Ui::UiText& t, CanvasBatch& canvas, ShaderLibrary& assets) {
  if (t.text.empty() || t.fontSize <= 0.0f) return;
  std::shared_ptr<const Font> font = FontOf(t.font, assets);
  if (!font) return;
  const int a = static_cast<int>(t.alignment);
  const int column = a % 3, row = a / 3;  // left/centre/right, upper/middle/lower
  TextLayoutSettings settings;
  settings.pixelSize = t.fontSize;
  settings.alignment = column == 0 ? TextAlignment::Left : column == 1 ? TextAlignment::Center : TextAlignment::Right;
  // A width of 0 turns wrapping off, so a wrapped text in an empty rectangle gets at least 1.
  settings.wrapWidth = t.wrap ? std::max(t.rect.width, 1.0f) : 0.0f;
  TextLayout layout = font->Layout(t.text, settings);
  float x = t.rect.x;
  // Wrapped lines are aligned within the rectangle's width by the layout itself. An unwrapped
  // block is only as wide as its text and is shifted here: 80 wide, centred in 200, moves right by
  // 60.
  if (!t.wrap) x += column == 0 ? 0.0f : column == 1 ? (t.rect.width - layout.width) * 0.5f : t.rect.width - layout.width;
  // The top edge of the block: for a rectangle from y 0 to 100 and a layout 40 high, it is 100 for
  // upper, 70 for middle and 40 for lower.
  float top = row == 0 ? t.rect.yMax() : row == 1 ? t.rect.y + (t.rect.height + layout.height) * 0.5f : t.rect.y + layout.height;
  canvas.AddText(*font, layout, x, top, t.color);
}

}  // namespace

void PaintUiDrawList(const Ui::UiDrawList& list, CanvasBatch& canvas, ShaderLibrary& assets) {
  for (const Ui::UiDrawCommand& command : list.commands) {
    if (auto* q = std::get_if<Ui::UiQuad>(&command)) AddQuad(*q, canvas, assets);
    else if (auto* t = std::get_if<Ui::UiText>(&command)) AddText(*t, canvas, assets);
    else if (auto* c = std::get_if<Ui::UiPushClip>(&command)) canvas.PushClip(c->rect.x, c->rect.y, c->rect.width, c->rect.height);
    else canvas.PopClip();
  }
}

}  // namespace Engine
