#pragma once
#include <memory>

#include "engine/core/Color.h"

namespace Engine {

class Material;

/// Scene-wide drawing settings: the environment's skybox (drawn behind everything by Skybox
/// cameras) and the ambient light added to every lit surface. They stay until changed, across
/// scenes. Frame thread only.
class RenderSettings {
 public:
  static const std::shared_ptr<Material>& skybox() { return skybox_; }
  static void SetSkybox(std::shared_ptr<Material> material) { skybox_ = std::move(material); }
  static Color ambientLight() { return ambient_; }
  static void SetAmbientLight(Color c) { ambient_ = c; }
  static void Reset() {
    skybox_.reset();
    ambient_ = Color(0, 0, 0, 1);
  }

 private:
  static inline std::shared_ptr<Material> skybox_;
  static inline Color ambient_{0, 0, 0, 1};
};

}  // namespace Engine
