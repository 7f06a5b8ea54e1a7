#pragma once
#include "engine/render/CanvasBatch.h"
#include "engine/ui/UiDrawList.h"

namespace Engine {

class ShaderLibrary;

/// Adds the UI's draw list to `canvas` in its order: quads (textures by path from `assets`,
/// radial fills as fans clipped to the quad), texts laid out in their rectangles with the
/// renderer's fonts, and nested clips. A missing texture or font is logged once and drawn plain
/// (texture) or with the default font.
void PaintUiDrawList(const Ui::UiDrawList& list, CanvasBatch& canvas, ShaderLibrary& assets);

}  // namespace Engine
