#pragma once
// Headless scenes for the visual-effects components: a runtime with the null renderer and the
// process-wide drawing state reset around each test.
#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/scene/Runtime.h"

namespace VisualTest {

struct VisualFixture : ::testing::Test {
  Engine::Runtime runtime;
  VisualFixture() { Reset(); }
  ~VisualFixture() override { Reset(); }
  static void Reset() {
    Engine::Screen::SetSize(540, 960);
    Engine::ShaderGlobals::Instance().Reset();
    Engine::RenderSettings::Reset();
  }
};

}  // namespace VisualTest
