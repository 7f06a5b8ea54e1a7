#pragma once
// Headless scenes for the visual-effects components: a runtime with the null renderer, whose
// drawing state (shader globals, render settings, screen) starts fresh with each test.
#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/scene/Runtime.h"

namespace VisualTest {

struct VisualFixture : ::testing::Test {
  Engine::Runtime runtime;
};

}  // namespace VisualTest
