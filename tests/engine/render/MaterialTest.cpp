/*
 * Checks how materials and shader globals store values and which of them a draw gets to see.
 * Resolve looks in the material, then in the globals, then in the shader's defaults, while the Get
 * methods leave the globals out. Properties are addressed by numbers made from their names, and
 * the name overloads reach the same values. The last tests cover a renderer's own material copy
 * and the neutral colour table.
 */
#include "RenderFixture.h"
#include "engine/render/Texture2D.h"

using namespace RenderTest;

namespace {
const int kColor = Shader::PropertyToID("_Color");
const int kGlossy = Shader::PropertyToID("_Glossy");
const int kLut = Shader::PropertyToID("_ColorGrade_LUT");
}  // namespace

using MaterialTest = RenderFixture;

TEST_F(MaterialTest, PropertyNumbersAreStableAndNameTheirProperty) {
  EXPECT_EQ(Shader::PropertyToID("_Color"), kColor);
  EXPECT_NE(Shader::PropertyToID("_ColorBack"), kColor);
  EXPECT_EQ(Shader::PropertyName(kColor), "_Color");
  EXPECT_EQ(Shader::PropertyName(-1), "");
}

TEST_F(MaterialTest, ADrawSeesTheMaterialsValueThenTheGlobalThenTheShaderDefault) {
  auto shader = PlainShader();
  // Only _Glossy gets a default; _Color stays unknown to this shader, which the checks at the end
  // of the test need.
  shader->defaults[kGlossy] = 0.25f;
  Material m(shader);
  EXPECT_FLOAT_EQ(ShaderValueAsFloat(*m.Resolve(kGlossy)), 0.25f);
  Shader::SetGlobalFloat(kGlossy, 0.5f);
  EXPECT_FLOAT_EQ(ShaderValueAsFloat(*m.Resolve(kGlossy)), 0.5f);
  m.SetFloat(kGlossy, 0.75f);
  EXPECT_FLOAT_EQ(ShaderValueAsFloat(*m.Resolve(kGlossy)), 0.75f);
  // Reading the material itself never sees globals: it answers its own value or the default.
  Material fresh(shader);
  EXPECT_FLOAT_EQ(fresh.GetFloat(kGlossy), 0.25f);
  // A shader default is enough for a property to count as present, though this material never set
  // it.
  EXPECT_TRUE(fresh.HasProperty(kGlossy));
  EXPECT_FALSE(fresh.HasProperty(kColor));
  EXPECT_EQ(fresh.GetColor(kColor), Color::clear);
  // With no value in the material, the globals or the defaults, Resolve gives null, so a caller
  // has to check before it dereferences. GetColor answers clear instead.
  EXPECT_EQ(fresh.Resolve(kColor), nullptr);
}

TEST_F(MaterialTest, NumbersConvertBetweenIntAndFloatAsShadersReadThem) {
  Material m(PlainShader());
  m.SetInt("_Vertical", 1);
  m.SetFloat("_Ratio", 2.75f);
  EXPECT_FLOAT_EQ(m.GetFloat("_Vertical"), 1.0f);
  // The fraction is cut off, not rounded: 2.75 becomes 2.
  EXPECT_EQ(m.GetInt("_Ratio"), 2);
  m.SetColor("_Tint", {0.1f, 0.2f, 0.3f, 0.4f});
  // Colours and vectors are two views of one value, with r, g, b, a read as x, y, z, w.
  EXPECT_EQ(m.GetVector(Shader::PropertyToID("_Tint")), Vector4(0.1f, 0.2f, 0.3f, 0.4f));
}

TEST_F(MaterialTest, GlobalValuesAndKeywordsStayUntilChanged) {
  Shader::SetGlobalTexture(kLut, Texture2D::NeutralLut(4));
  EXPECT_NE(Shader::GetGlobalTexture(kLut), nullptr);
  Shader::SetGlobalTexture(kLut, nullptr);
  ASSERT_NE(ShaderGlobals::Instance().Find(kLut), nullptr);  // cleared, not forgotten
  EXPECT_EQ(Shader::GetGlobalTexture(kLut), nullptr);
  Shader::EnableKeyword("LUT");
  Shader::EnableKeyword("LUT");
  EXPECT_TRUE(Shader::IsKeywordEnabled("LUT"));
  // Keywords are switches, not counters: one disable undoes both enables.
  Shader::DisableKeyword("LUT");
  EXPECT_FALSE(Shader::IsKeywordEnabled("LUT"));
  Shader::SetGlobalInt(Shader::PropertyToID("_LutColors"), 32);
  EXPECT_EQ(Shader::GetGlobalInt(Shader::PropertyToID("_LutColors")), 32);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Shader::PropertyToID("_LutColors")), 32.0f);
}

TEST_F(MaterialTest, TheQueueIsTheShadersUnlessTheMaterialSetsOne) {
  Material m(PlainShader(Shader::kTransparentQueue));
  EXPECT_EQ(m.renderQueue(), 3000);
  m.SetRenderQueue(4000);
  EXPECT_EQ(m.renderQueue(), 4000);
  // -1 drops the material's own queue, so the shader's 3000 shows through again.
  m.SetRenderQueue(-1);
  EXPECT_EQ(m.renderQueue(), 3000);
}

TEST_F(MaterialTest, ARenderersOwnMaterialIsACopyTheSharedOneNeverSees) {
  auto shared = std::make_shared<Material>(PlainShader());
  shared->SetColor(kColor, Color::white);
  MeshRenderer& a = MakeBox("A", {0, 0, 0}, shared);
  MeshRenderer& b = MakeBox("B", {0, 0, 0}, shared);
  Material* own = a.material();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(a.material(), own);  // made once
  own->SetColor(kColor, Color::black);
  EXPECT_EQ(shared->GetColor(kColor), Color::white);
  EXPECT_EQ(b.sharedMaterial(), shared);
  // After material() the renderer's shared material is the copy itself, so black shows up here
  // while the original and the other box stay white.
  EXPECT_EQ(a.sharedMaterial()->GetColor(kColor), Color::black);
}

TEST(Texture2D, NeutralLutMapsEveryColourToItself) {
  auto lut = Texture2D::NeutralLut(4);
  // The four blue slices lie side by side, 4 * 4 = 16 wide. Red runs within a slice and green
  // along the height, so blue 2, red 1, green 3 is found at x = 9, y = 3.
  ASSERT_EQ(lut->width(), 16);
  ASSERT_EQ(lut->height(), 4);
  // Blue slice 2, red 1, green 3.
  Color c = lut->GetPixel(2 * 4 + 1, 3);
  EXPECT_NEAR(c.r, 1.0f / 3.0f, 0.01f);
  EXPECT_NEAR(c.g, 1.0f, 0.01f);
  EXPECT_NEAR(c.b, 2.0f / 3.0f, 0.01f);
}
