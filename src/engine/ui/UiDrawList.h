#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Rect.h"

namespace Engine::Ui {

// The UI's whole output for one frame, built by the UI module in its end-of-frame hook and read by
// the renderer in its own end-of-frame hook right after (the renderer draws nothing of the UI
// itself). Contract for the reader:
//   * Coordinates are screen pixels, origin at the lower-left corner, y up -- the same space as
//     Input's pointer. The canvas scaling is already applied: font sizes are pixels too.
//   * Commands are in drawing order, back to front; draw them with alpha blending, no depth test.
//   * Clips nest: every PushClip has a matching PopClip later in the list. The rectangle of a
//     PushClip is already intersected with the enclosing clip, so a scissor set to it is right;
//     PopClip restores the previous scissor (or none at the outermost level).
//   * The list stays valid and unchanged until the next build (asked for after the next frame's
//     end).
//
// Where to get it: runtime.FindModule<Engine::Ui::UiSystem>()->drawList() (engine/ui/UiSystem.h),
// which builds it on the first call after a frame's end. Hook orders of the end-of-frame phase:
// the UI marks the list out of date at order 900 (UiSystem::kBuildOrder); the renderer draws at a
// higher order (1000 suggested), so it always reads this frame's list. Text layout inside the UI goes through ITextMeasurer (engine/ui/ITextMeasurer.h),
// which the renderer may implement with its font metrics and hand to UiSystem::SetTextMeasurer.

/// Where a radial fill starts; it then sweeps clockwise or counter-clockwise around the centre.
enum class RadialOrigin : std::uint8_t { Bottom, Right, Top, Left };

/// A rectangle filled with a colour, or with a texture region tinted by the colour.
struct UiQuad {
  Rect rect;                        // screen pixels
  Color color = Color::white;       // multiplies the texel (or is the colour when texture is empty)
  std::string texture;              // asset path under assets/ ("textures/ui/atlas.png"); empty: plain colour
  Rect uv{0.0f, 0.0f, 1.0f, 1.0f};  // normalised texture region, (0,0) the texture's lower-left corner
  // Radial fill for round progress indicators: only the part of the rect swept from radialOrigin
  // through radialFill × 360° is drawn. 1 (the default) draws the whole quad. Horizontal and
  // vertical fills never reach the renderer as such: the UI crops rect and uv itself.
  float radialFill = 1.0f;
  RadialOrigin radialOrigin = RadialOrigin::Top;
  bool radialClockwise = true;
};

/// Horizontal and vertical placement of text inside its rectangle.
enum class TextAlignment : std::uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

/// A label: UTF-8 text laid out inside rect.
struct UiText {
  Rect rect;               // screen pixels; the text is aligned within it
  std::string text;        // UTF-8; '\n' breaks lines
  std::string font;        // asset path under assets/ ("fonts/Main.ttf"); empty: the default font
  float fontSize = 32.0f;  // pixels (line height), canvas scale applied
  Color color = Color::black;
  TextAlignment alignment = TextAlignment::UpperLeft;
  bool wrap = true;  // break lines at word boundaries to fit rect.width
};

/// Start clipping everything that follows to rect (a UI mask); see the nesting rule above.
struct UiPushClip {
  Rect rect;
};

/// End the innermost clip.
struct UiPopClip {};

using UiDrawCommand = std::variant<UiQuad, UiText, UiPushClip, UiPopClip>;

/// One frame of UI drawing commands for the renderer (see the contract above).
struct UiDrawList {
  int screenWidth = 0;  // the screen size the list was built for, pixels
  int screenHeight = 0;
  std::vector<UiDrawCommand> commands;

  void Clear() { commands.clear(); }
};

}  // namespace Engine::Ui
