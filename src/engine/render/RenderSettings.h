#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/RuntimeContext.h"

namespace Engine {

class Material;

/// One runtime's drawing settings (see RenderSettings).
struct RenderSettingsState {
  std::shared_ptr<Material> skybox;
  Color ambient{0, 0, 0, 1};
};

/// The current runtime's scene-wide drawing settings: the environment's skybox (drawn behind
/// everything by Skybox cameras) and the ambient light added to every lit surface. They stay
/// until changed, across scenes. Frame thread only.
class RenderSettings {
 public:
  static const std::shared_ptr<Material>& skybox() { return state().skybox; }
  static void SetSkybox(std::shared_ptr<Material> material) { state().skybox = std::move(material); }
  static Color ambientLight() { return state().ambient; }
  static void SetAmbientLight(Color c) { state().ambient = c; }

 private:
  static RenderSettingsState& state() { return RuntimeContext::Current().Get<RenderSettingsState>(); }
};

}  // namespace Engine
