#pragma once
#include "engine/core/Color.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A directional light shining along its object's +z. The scene is lit by the first active one
/// (the renderer supports one directional light).
class Light final : public Component {
 public:
  Color color = Color::white;
  float intensity = 1.0f;

  static void Describe(Fields<Light>& f) { f.Field("color", &Light::color).Field("intensity", &Light::intensity); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
