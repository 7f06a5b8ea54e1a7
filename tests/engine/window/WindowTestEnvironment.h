#pragma once
// Window tests draw with SDL's offscreen driver, so they need no X server; a machine that cannot
// make a GL context at all skips them with the reason.
#include <gtest/gtest.h>

#include "engine/platform/ScopedEnvironment.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Error.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/scene/Runtime.h"
#include "engine/window/Window.h"

namespace WindowTest {

using namespace Engine;

using TestSupport::ScopedEnvironment;

/// A runtime drawing with GL into a small hidden offscreen window.
struct OffscreenFixture : ::testing::Test {
  ScopedEnvironment driver{"SDL_VIDEODRIVER", "offscreen"};
  Runtime runtime;
  Window window;
  RenderSystem& renderer = runtime.Module<RenderSystem>();

  /// False (and the test skipped) when no GL context can be made.
  bool Open(int width, int height, GlApi api = GlApi::Core33) {
    WindowOptions options;
    options.width = width;
    options.height = height;
    options.hidden = true;
    options.api = api;
    try {
      window.Open(options);
    } catch (const Error& e) {
      [&] { GTEST_SKIP() << "No OpenGL context can be made here, so nothing is drawn: " << e.what(); }();
      return false;
    }
    renderer.SetBackend(window.CreateRenderBackend());
    return true;
  }

  ~OffscreenFixture() override {
    renderer.SetBackend(nullptr);
    window.Close();
  }

  /// The pixel at (x, y) from the lower left of the frame just drawn, as 0..255 channels.
  std::array<int, 4> Pixel(int x, int y) {
    std::vector<std::uint8_t> rgba;
    EXPECT_TRUE(renderer.backend().ReadPixels(window.drawableWidth(), window.drawableHeight(), rgba));
    std::size_t i = (static_cast<std::size_t>(y) * window.drawableWidth() + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }
};

/// Channels of `c` as bytes, for comparing with Pixel.
inline std::array<int, 4> Bytes(Color c) {
  auto b = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

#define EXPECT_PIXEL_NEAR(actual, expected, tolerance)                                                  \
  do {                                                                                                  \
    auto a_ = (actual);                                                                                 \
    auto e_ = (expected);                                                                               \
    for (int k_ = 0; k_ < 3; ++k_)                                                                      \
      EXPECT_NEAR(a_[k_], e_[k_], tolerance) << "channel " << k_ << " of (" << a_[0] << ", " << a_[1] << ", " \
                                             << a_[2] << ") against (" << e_[0] << ", " << e_[1] << ", " << e_[2] << ")"; \
  } while (0)

}  // namespace WindowTest
