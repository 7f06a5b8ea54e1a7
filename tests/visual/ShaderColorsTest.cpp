/*
 * Checks the blending of front and back colour pairs, and how such a pair is written to and read
 * from a material. The blend tests share the fixed pairs `a` and `b`; the material test stores `b`
 * and compares the shader properties one by one.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "visual/QuorlinShaderColors.h"
#include "visual/QuorlinShaderExtensions.h"

using namespace Engine;
using BaseShaders::Colors::QuorlinShaderColors;
using BaseShaders::Extensions::QuorlinShaderExtensions;

namespace {

// Blending rounds, so each channel is compared within a tolerance.
void ExpectColor(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f);
  EXPECT_NEAR(actual.g, expected.g, 1e-5f);
  EXPECT_NEAR(actual.b, expected.b, 1e-5f);
  EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

// The alphas run in opposite directions in front and back, so swapping the two sides would show.
const QuorlinShaderColors a({0.0f, 0.2f, 0.4f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f});
const QuorlinShaderColors b({1.0f, 0.6f, 0.4f, 0.0f}, {0.0f, 0.5f, 1.0f, 1.0f});

}  // namespace

TEST(QuorlinShaderColors, LerpBlendsBothColoursClampedToTheEnds) {
  struct Case {
    float value;
    Color front, back;
  } cases[] = {
      {0.25f, {0.25f, 0.3f, 0.4f, 0.75f}, {0.75f, 0.875f, 1.0f, 0.25f}},
      {1.5f, b.front, b.back},
      {-0.5f, a.front, a.back},
  };
  // At 0.25 front green is 0.2 + 0.25 * (0.6 - 0.2) = 0.3. The values 1.5 and -0.5 must give
  // exactly the pairs `b` and `a`.
  for (const Case& c : cases) {
    QuorlinShaderColors mixed = QuorlinShaderColors::Lerp(a, b, c.value);
    ExpectColor(mixed.front, c.front);
    ExpectColor(mixed.back, c.back);
  }
}

TEST(QuorlinShaderColors, LerpUnclampedExtrapolatesPastTheEnds) {
  // Neither the factor nor the channels are clamped: front red is 0 + 1.5 * 1 = 1.5, and front
  // alpha is 1 - 1.5 = -0.5.
  QuorlinShaderColors past = QuorlinShaderColors::LerpUnclamped(a, b, 1.5f);
  ExpectColor(past.front, {1.5f, 0.8f, 0.4f, -0.5f});
  ExpectColor(past.back, {-0.5f, 0.25f, 1.0f, 1.5f});
  QuorlinShaderColors before = QuorlinShaderColors::LerpUnclamped(a, b, -1.0f);
  ExpectColor(before.front, {-1.0f, -0.2f, 0.4f, 2.0f});
  QuorlinShaderColors inside = QuorlinShaderColors::LerpUnclamped(a, b, 0.5f);
  EXPECT_EQ(inside, QuorlinShaderColors::Lerp(a, b, 0.5f));
}

TEST(QuorlinShaderExtensions, ColoursAreTheMaterialsColorAndColorBack) {
  EXPECT_EQ(QuorlinShaderExtensions::ColorMain, Shader::PropertyToID("_Color"));
  EXPECT_EQ(QuorlinShaderExtensions::ColorBack, Shader::PropertyToID("_ColorBack"));
  Material m(std::make_shared<Shader>());
  QuorlinShaderExtensions::SetColors(m, b);
  EXPECT_EQ(m.GetColor("_Color"), b.front);
  EXPECT_EQ(m.GetColor("_ColorBack"), b.back);
  // Changed behind the helper's back, so GetColors has to read the material itself.
  m.SetColor("_ColorBack", Color::white);
  QuorlinShaderColors read = QuorlinShaderExtensions::GetColors(m);
  EXPECT_EQ(read.front, b.front);
  EXPECT_EQ(read.back, Color::white);
}
