/*
 * Checks that a LightSettings component turns its fields into shader globals, shader keywords and
 * the skybox in RenderSettings. Each test builds one through Make, which fills the fields while
 * the object is still inactive, so that waking it pushes them. The tests then read the result back
 * through Shader and RenderSettings, not from the component. That state is shared: an object woken
 * later replaces what an earlier one pushed.
 */
#include "VisualFixture.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "visual/LightSettings.h"

using namespace Engine;

namespace {

// Turns a property name into the integer id that the global getters take.
int Id(const char* name) { return Shader::PropertyToID(name); }

struct LightSettingsTest : VisualTest::VisualFixture {
  // A LightSettings object facing `euler`, with its fields set before it wakes.
  template <typename Setup>
  LightSettings& Make(Vector3 euler, Setup setup) {
    GameObject& o = GameObject::Create("LightSettings");
    // Inactive before the component is added, so it cannot wake and push its defaults before
    // `setup` has run.
    o.SetActive(false);
    o.transform().SetEulerAngles(euler);
    auto& settings = o.AddComponent<LightSettings>();
    setup(settings);
    // Waking does the push: the tests read the globals right after Make, without running a frame.
    o.SetActive(true);
    return settings;
  }
  LightSettings& Make() {
    // The empty setup leaves the component's own defaults in place.
    return Make({0, 0, 0}, [](LightSettings&) {});
  }
};

// The direction comes out of a rotation, so x, y and z get a small tolerance; w must match
// exactly.
void ExpectVector(Vector4 actual, Vector4 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
  EXPECT_EQ(actual.w, expected.w);
}

}  // namespace

TEST_F(LightSettingsTest, CreationPushesTheDefaultsAsGlobals) {
  Make();
  EXPECT_EQ(Shader::GetGlobalInt(Id("_UseCustomSpecDir")), 0);
  // The pushed direction is the reverse of the way the object faces: forward (0, 0, 1) gives (0,
  // 0, -1).
  ExpectVector(Shader::GetGlobalVector(Id("_SpecDir")), {0, 0, -1, 0});  // facing +z
  EXPECT_EQ(Shader::GetGlobalColor(Id("_FogTopColor")), Color(0, 0, 0, 0));
  EXPECT_EQ(Shader::GetGlobalColor(Id("_FogBottomColor")), Color(0, 0, 0, 0));
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Id("_FogStart")), 0.0f);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Id("_FogLength")), 1.0f);
  EXPECT_EQ(Shader::GetGlobalInt(Id("_LutColors")), 32);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Id("_LutIntensity")), 1.0f);
  // No lookup texture: the slot is cleared (set, to nothing) and the keyword is off.
  ASSERT_NE(ShaderGlobals::Instance().Find(Id("_ColorGrade_LUT")), nullptr);
  EXPECT_EQ(Shader::GetGlobalTexture(Id("_ColorGrade_LUT")), nullptr);
  EXPECT_FALSE(Shader::IsKeywordEnabled("LUT"));
  EXPECT_FALSE(Shader::IsKeywordEnabled("SCREENSPACE_FOG"));
  EXPECT_EQ(RenderSettings::skybox(), nullptr);
}

TEST_F(LightSettingsTest, DesignerValuesBecomeGlobalsKeywordsAndTheSkybox) {
  auto lut = Texture2D::NeutralLut(16);
  auto sky = std::make_shared<Material>(Shader::Find("Skybox/Gradient"));
  Make({0, 90, 0}, [&](LightSettings& s) {
    s.useCustomSpecDir = true;
    s.screenSpaceFog = true;
    s.fogTopColor = Color(1, 1, 1, 0.5f);
    s.fogBottomColor = Color(0, 0, 1, 1);
    s.fogStart = -2.0f;
    s.fogLength = 4.0f;
    s.skybox = sky;
    s.lut = lut;
    s.lutIntensity = 0.75f;
    // The size goes in its own field beside the texture, here 16 to match NeutralLut(16).
    s.lutColors = 16;
  });
  EXPECT_EQ(Shader::GetGlobalInt(Id("_UseCustomSpecDir")), 1);
  // A yaw of 90 degrees turns forward from +z to +x, and reversing it gives (-1, 0, 0).
  ExpectVector(Shader::GetGlobalVector(Id("_SpecDir")), {-1, 0, 0, 0});  // facing +x
  EXPECT_EQ(Shader::GetGlobalColor(Id("_FogTopColor")), Color(1, 1, 1, 0.5f));
  EXPECT_EQ(Shader::GetGlobalColor(Id("_FogBottomColor")), Color(0, 0, 1, 1));
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Id("_FogStart")), -2.0f);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Id("_FogLength")), 4.0f);
  EXPECT_EQ(Shader::GetGlobalTexture(Id("_ColorGrade_LUT")), lut);
  EXPECT_EQ(Shader::GetGlobalInt(Id("_LutColors")), 16);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Id("_LutIntensity")), 0.75f);
  EXPECT_TRUE(Shader::IsKeywordEnabled("LUT"));
  EXPECT_TRUE(Shader::IsKeywordEnabled("SCREENSPACE_FOG"));
  EXPECT_EQ(RenderSettings::skybox(), sky);
}

TEST_F(LightSettingsTest, TheLastOneCreatedWinsAndTheValuesOutliveIt) {
  auto lut = Texture2D::NeutralLut(8);
  LightSettings& first = Make({0, 0, 0}, [&](LightSettings& s) {
    s.lut = lut;
    s.screenSpaceFog = true;
  });
  EXPECT_TRUE(Shader::IsKeywordEnabled("LUT"));
  // This object leaves `lut` and `screenSpaceFog` at their defaults, so its waking has to switch
  // both keywords off and clear the texture slot, not merely skip them.
  Make({90, 0, 0}, [](LightSettings& s) { s.fogStart = 3.0f; });
  EXPECT_FALSE(Shader::IsKeywordEnabled("LUT"));
  EXPECT_FALSE(Shader::IsKeywordEnabled("SCREENSPACE_FOG"));
  EXPECT_EQ(Shader::GetGlobalTexture(Id("_ColorGrade_LUT")), nullptr);
  // A pitch of 90 degrees turns forward to -y, and reversing it gives +y.
  ExpectVector(Shader::GetGlobalVector(Id("_SpecDir")), {0, 1, 0, 0});  // facing down
  // The object destroyed is the first one; the second, which set the fog start to 3, stays. The
  // going of an older object must not reset the globals.
  Destroy(&first.gameObject());
  runtime.loop().RunFrames(1);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Id("_FogStart")), 3.0f);
}

TEST_F(LightSettingsTest, FogAndKeywordHelpersAndTheSpecDirectionFollowingTheObject) {
  LightSettings& s = Make();
  // The helper reaches the globals and the keyword at once, with no call to Apply or OnValidate.
  s.SetFogSettings(true, 1.5f, 2.5f);
  EXPECT_TRUE(Shader::IsKeywordEnabled("SCREENSPACE_FOG"));
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Id("_FogStart")), 1.5f);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Id("_FogLength")), 2.5f);
  s.SetFogSettings(false, 0, 1);
  EXPECT_FALSE(Shader::IsKeywordEnabled("SCREENSPACE_FOG"));
  // The helper sets the keyword directly, even though this object has no lookup texture.
  s.SetKeywordEnabled("LUT", true);
  EXPECT_TRUE(Shader::IsKeywordEnabled("LUT"));

  // Turning the object changes nothing until the tools redraw with the custom direction on.
  s.transform().SetEulerAngles({0, 180, 0});
  // `useCustomSpecDir` is still false here, so the redraw leaves the direction pushed at waking.
  s.OnDrawGizmos();
  ExpectVector(Shader::GetGlobalVector(Id("_SpecDir")), {0, 0, -1, 0});
  s.useCustomSpecDir = true;
  s.OnDrawGizmos();
  // A yaw of 180 degrees makes forward -z, so the reversed direction is +z.
  ExpectVector(Shader::GetGlobalVector(Id("_SpecDir")), {0, 0, 1, 0});
  // An edit re-applies everything.
  s.fogStart = 9.0f;
  s.OnValidate();
  EXPECT_EQ(Shader::GetGlobalInt(Id("_UseCustomSpecDir")), 1);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Id("_FogStart")), 9.0f);
}
