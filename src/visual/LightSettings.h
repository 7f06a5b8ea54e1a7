#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/data/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/RenderAssets.h"
#include "engine/scene/Component.h"

/// Pushes the scene's global shader values when it is created: the custom specular direction
/// (from this object's facing), the two-colour height fog and its screen-space switch, the
/// colour-grading lookup texture and the skybox. One per scene; the last one created wins and
/// its values stay until another applies its own.
class LightSettings final : public Engine::Component {
 public:
  bool useCustomSpecDir = false;
  bool screenSpaceFog = false;
  Engine::Color fogTopColor{0.0f, 0.0f, 0.0f, 0.0f};
  Engine::Color fogBottomColor{0.0f, 0.0f, 0.0f, 0.0f};
  float fogStart = 0.0f;
  float fogLength = 1.0f;
  std::shared_ptr<Engine::Material> skybox;
  std::shared_ptr<const Engine::Texture2D> lut;
  float lutIntensity = 1.0f;
  /// Colours per axis of the lookup texture.
  int lutColors = 32;

  /// Pushes every value, keyword and the skybox, in the documented order.
  void Apply();
  /// Global vector "_SpecDir" = minus this object's forward, w = 0.
  void UpdateSpecDir();
  /// Switches keyword "SCREENSPACE_FOG", then SetFogValues.
  void SetFogSettings(bool enabled, float start, float length);
  /// Global floats "_FogStart" and "_FogLength".
  void SetFogValues(float start, float length);
  /// Enables or disables a global keyword.
  void SetKeywordEnabled(const std::string& key, bool value);

  /// For design tools: call after a designer edited the fields.
  void OnValidate() { Apply(); }
  /// For design tools, while they draw helper graphics: the light direction follows the object
  /// while a designer turns it (when useCustomSpecDir is on).
  void OnDrawGizmos();

  static void Describe(Engine::Fields<LightSettings>& f);

 protected:
  void Awake() override { Apply(); }

 private:
  std::uint64_t seenTransformVersion_ = 0;
};
