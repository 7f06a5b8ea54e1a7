#pragma once

namespace Engine {

/// Frame and game time of one runtime; the frame loop is the only writer.
struct TimeState {
  double deltaTime = 0.0;
  double unscaledDeltaTime = 0.0;
  double fixedDeltaTime = 0.02;
  double time = 0.0;
  double unscaledTime = 0.0;
  double levelLoadTime = 0.0;
  double timeScale = 1.0;
  long frameCount = 0;
  bool inFixedStep = false;
};

}  // namespace Engine
