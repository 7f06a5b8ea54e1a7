/*
 * Copies the fields of one component into global shader state, where the last writer wins. Apply
 * pushes the whole set, while the smaller methods push one part and can be called alone. Property
 * ids are resolved once and shared by all instances. The transform version that UpdateSpecDir
 * stores lets OnDrawGizmos skip the push while the transform is unchanged.
 */
#include "visual/LightSettings.h"

#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"

using namespace Engine;

namespace {

// The nine global properties, looked up once, when the class is first used.
struct Globals {
  int UseCustomSpecDir = Shader::PropertyToID("_UseCustomSpecDir");
  int SpecDir = Shader::PropertyToID("_SpecDir");
  int FogStart = Shader::PropertyToID("_FogStart");
  int FogTopColor = Shader::PropertyToID("_FogTopColor");
  int FogBottomColor = Shader::PropertyToID("_FogBottomColor");
  int FogLength = Shader::PropertyToID("_FogLength");
  int ColorGradeLut = Shader::PropertyToID("_ColorGrade_LUT");
  int LutColors = Shader::PropertyToID("_LutColors");
  int LutIntensity = Shader::PropertyToID("_LutIntensity");
};

const Globals& Ids() {
  // Built on the first call, not at program start; later calls return the same object.
  static const Globals ids;
  return ids;
}

}  // namespace

void LightSettings::Describe(Fields<LightSettings>& f) {
  // skybox and lut go through setters because the data supplies asset references while the members
  // hold shared pointers.
  f.Field("useCustomSpecDir", &LightSettings::useCustomSpecDir)
      .Field("screenSpaceFog", &LightSettings::screenSpaceFog)
      .Field("fogTopColor", &LightSettings::fogTopColor)
      .Field("fogBottomColor", &LightSettings::fogBottomColor)
      .Field("fogStart", &LightSettings::fogStart)
      .Field("fogLength", &LightSettings::fogLength)
      .Setter<AssetRef<Material>>("skybox", [](LightSettings& l, const AssetRef<Material>& m) { l.skybox = m.shared(); })
      .Setter<AssetRef<const Texture2D>>("lut", [](LightSettings& l, const AssetRef<const Texture2D>& t) { l.lut = t.shared(); })
      .Field("lutIntensity", &LightSettings::lutIntensity)
      .Field("lutColors", &LightSettings::lutColors);
}

void LightSettings::Apply() {
  Shader::SetGlobalInt(Ids().UseCustomSpecDir, useCustomSpecDir ? 1 : 0);
  // Runs even when the custom direction is off, so "_SpecDir" always matches this object after
  // Apply.
  UpdateSpecDir();
  Shader::SetGlobalColor(Ids().FogTopColor, fogTopColor);
  Shader::SetGlobalColor(Ids().FogBottomColor, fogBottomColor);
  Shader::SetGlobalInt(Ids().LutColors, lutColors);
  Shader::SetGlobalFloat(Ids().LutIntensity, lutIntensity);
  Shader::SetGlobalTexture(Ids().ColorGradeLut, lut);
  RenderSettings::SetSkybox(skybox);
  // A null lut switches the keyword off, which also clears one left on by an earlier component.
  SetKeywordEnabled("LUT", lut != nullptr);
  SetFogSettings(screenSpaceFog, fogStart, fogLength);
}

void LightSettings::UpdateSpecDir() {
  // A forward of (0, 0, 1) gives (0, 0, -1, 0).
  Vector3 d = -transform().forward();
  Shader::SetGlobalVector(Ids().SpecDir, Vector4(d.x, d.y, d.z, 0.0f));
  seenTransformVersion_ = transform().version();
}

// The arguments go to the shader only; the fields keep their values, so the next Apply puts those
// back.
void LightSettings::SetFogSettings(bool enabled, float start, float length) {
  SetKeywordEnabled("SCREENSPACE_FOG", enabled);
  SetFogValues(start, length);
}

void LightSettings::SetFogValues(float start, float length) {
  Shader::SetGlobalFloat(Ids().FogStart, start);
  Shader::SetGlobalFloat(Ids().FogLength, length);
}

void LightSettings::SetKeywordEnabled(const std::string& key, bool value) {
  if (value) Shader::EnableKeyword(key);
  else Shader::DisableKeyword(key);
}

void LightSettings::OnDrawGizmos() {
  if (useCustomSpecDir && transform().version() != seenTransformVersion_) UpdateSpecDir();
}
