// The game's shaders drawn for real (SDL's offscreen driver with Mesa): what the lighting
// settings, the colour helpers and the vignette do must show in the pixels.
#include <algorithm>
#include <cstdlib>
#include <ostream>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/window/WindowTestEnvironment.h"
#include "visual/LightSettings.h"
#include "visual/QuorlinShaderExtensions.h"
#include "visual/VertexAnimationShifter.h"
#include "visual/VignetteRenderer.h"

using namespace WindowTest;
using BaseShaders::Colors::QuorlinShaderColors;
using BaseShaders::Extensions::QuorlinShaderExtensions;

namespace {

const Color kClear(0.1f, 0.2f, 0.3f, 1.0f);
const Color kFront(0.8f, 0.4f, 0.2f, 1.0f);

// A unit cube 2.5 units ahead of the camera, lit head-on by white light, no highlight: its face
// shows exactly its front colour unless fog, grading or the vignette change it.
struct ShaderOutputTest : OffscreenFixture {
  Camera* camera = nullptr;
  Material* cube = nullptr;

  bool Build(GlApi api = GlApi::Core33) {
    if (!Open(64, 64, api)) return false;
    GameObject& eye = GameObject::Create("Camera");
    eye.SetActive(false);  // woken once the test has added its parts
    eye.transform().SetPosition({0, 0, -3});
    camera = &eye.AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = kClear;
    GameObject::Create("Sun").AddComponent<Light>();
    GameObject& box = GameObject::Create("Cube");
    box.AddComponent<MeshFilter>().SetSharedMesh(PrimitiveMeshes::Get(PrimitiveType::Box));
    auto material = std::make_shared<Material>(Shader::Find("Quorlin/Standard"));
    QuorlinShaderExtensions::SetColors(*material, QuorlinShaderColors(kFront, Color(0, 0, 1, 1)));
    material->SetFloat("_SpecularIntensity", 0.0f);
    box.AddComponent<MeshRenderer>().SetSharedMaterial(material);
    cube = material.get();
    return true;
  }
  void Draw() {
    camera->gameObject().SetActive(true);
    runtime.loop().RunFrames(1);
  }
  template <typename Setup>
  LightSettings& Lighting(Vector3 euler, Setup setup) {
    GameObject& o = GameObject::Create("LightSettings");
    o.SetActive(false);
    o.transform().SetEulerAngles(euler);
    auto& s = o.AddComponent<LightSettings>();
    setup(s);
    o.SetActive(true);
    return s;
  }
};

std::shared_ptr<Texture2D> InvertingLut(int size) {
  auto lut = Texture2D::NeutralLut(size);
  for (int y = 0; y < lut->height(); ++y)
    for (int x = 0; x < lut->width(); ++x) {
      Color c = lut->GetPixel(x, y);
      lut->SetPixel(x, y, {1 - c.r, 1 - c.g, 1 - c.b, 1});
    }
  return lut;
}

}  // namespace

TEST_F(ShaderOutputTest, HeightFogTakesTheBottomColourBelowItsStart) {
  if (!Build()) return;
  // The cube's face is at height 0, under a fog starting at 0.45.
  Lighting({0, 0, 0}, [](LightSettings& s) {
    s.fogBottomColor = Color(0, 1, 0, 1);
    s.fogTopColor = Color(0, 1, 0, 0);
    s.fogStart = 0.45f;
    s.fogLength = 0.01f;
  });
  Draw();
  EXPECT_PIXEL_NEAR(Pixel(32, 32), Bytes(Color(0, 1, 0, 1)), 2);
  EXPECT_PIXEL_NEAR(Pixel(0, 0), Bytes(kClear), 1);  // the clear colour is no surface
}

TEST_F(ShaderOutputTest, ScreenSpaceFogMeasuresHeightUpTheScreenInstead) {
  if (!Build()) return;
  // The same values; the screen's middle (0.5) is above 0.45 + 0.01, where the top colour is clear.
  Lighting({0, 0, 0}, [](LightSettings& s) {
    s.screenSpaceFog = true;
    s.fogBottomColor = Color(0, 1, 0, 1);
    s.fogTopColor = Color(0, 1, 0, 0);
    s.fogStart = 0.45f;
    s.fogLength = 0.01f;
  });
  Draw();
  EXPECT_PIXEL_NEAR(Pixel(32, 32), Bytes(kFront), 2);
  // Lower down the screen (row 25 of 64, below 0.45) the bottom colour covers the cube.
  EXPECT_PIXEL_NEAR(Pixel(32, 25), Bytes(Color(0, 1, 0, 1)), 2);
}

TEST_F(ShaderOutputTest, TheLookupTextureGradesColoursByItsIntensity) {
  if (!Build()) return;
  auto lut = InvertingLut(16);
  LightSettings& settings = Lighting({0, 0, 0}, [&](LightSettings& s) {
    s.lut = lut;
    s.lutColors = 16;
  });
  Draw();
  EXPECT_PIXEL_NEAR(Pixel(32, 32), Bytes(Color(0.2f, 0.6f, 0.8f, 1)), 3);
  settings.lutIntensity = 0.5f;
  settings.Apply();
  runtime.loop().RunFrames(1);
  EXPECT_PIXEL_NEAR(Pixel(32, 32), Bytes(Color(0.5f, 0.5f, 0.5f, 1)), 3);
  settings.lut = nullptr;
  settings.Apply();  // no texture: "LUT" off, colours as they were
  runtime.loop().RunFrames(1);
  EXPECT_PIXEL_NEAR(Pixel(32, 32), Bytes(kFront), 2);
}

TEST_F(ShaderOutputTest, TheCustomSpecularDirectionPlacesTheHighlight) {
  if (!Build()) return;
  cube->SetFloat("_SpecularIntensity", 1.0f);
  cube->SetFloat("_Shininess", 64.0f);
  // Facing +z, the direction points back at the camera: a full highlight on the face.
  LightSettings& settings = Lighting({0, 0, 0}, [](LightSettings& s) { s.useCustomSpecDir = true; });
  Draw();
  EXPECT_PIXEL_NEAR(Pixel(32, 32), Bytes(Color::white), 1);
  // Turned to face down, the direction points up: no highlight on a face looking at the camera.
  settings.transform().SetEulerAngles({90, 0, 0});
  settings.UpdateSpecDir();
  runtime.loop().RunFrames(1);
  EXPECT_PIXEL_NEAR(Pixel(32, 32), Bytes(kFront), 2);
}

TEST_F(ShaderOutputTest, TheVignetteTintsTheScreensEdgesAndLeavesTheMiddle) {
  if (!Build()) return;
  auto& vignette = camera->gameObject().AddComponent<Vignette::VignetteRenderer>();
  vignette.tint = Color(1, 0, 1, 1);
  vignette.width = 0.5f;
  Draw();
  const auto magenta = Bytes(Color(1, 0, 1, 1));
  for (auto [x, y] : {std::pair{0, 32}, std::pair{63, 32}, std::pair{32, 0}, std::pair{32, 63}, std::pair{2, 2}})
    EXPECT_PIXEL_NEAR(Pixel(x, y), magenta, 1);
  EXPECT_PIXEL_NEAR(Pixel(32, 32), Bytes(kFront), 2);
  vignette.SetTransparency(0.5f);
  runtime.loop().RunFrames(1);
  EXPECT_PIXEL_NEAR(Pixel(0, 32), Bytes(Color(0.55f, 0.1f, 0.65f, 1)), 2);
  vignette.SetTransparency(0.0f);
  runtime.loop().RunFrames(1);
  EXPECT_PIXEL_NEAR(Pixel(0, 32), Bytes(kClear), 1);
}

TEST_F(ShaderOutputTest, AGlowOfItsOwnAddsToTheLitColourAndARimLightsOnlyTheEdges) {
  if (!Build()) return;
  cube->SetColor("_RimColor", Color(0, 0, 1, 1));  // the face looks straight at the eye: no rim
  Draw();
  EXPECT_PIXEL_NEAR(Pixel(32, 32), Bytes(kFront), 2);
  cube->SetColor("_EmissionColor", Color(0.2f, 0.4f, 0.0f, 0.5f));  // rgb times a
  runtime.loop().RunFrames(1);
  EXPECT_PIXEL_NEAR(Pixel(32, 32), Bytes(kFront), 2);  // off without the keyword GLOW
  cube->EnableKeyword("GLOW");
  runtime.loop().RunFrames(1);
  EXPECT_PIXEL_NEAR(Pixel(32, 32), Bytes(Color(0.9f, 0.6f, 0.2f, 1)), 2);
  // A ball's outline turns away from the eye: the rim shows there and not at its middle.
  GameObject& ball = GameObject::Create("Ball");
  ball.transform().SetPosition({0, 0, -1.2f});
  ball.transform().SetLocalScale(Vector3::one * 0.8f);
  ball.AddComponent<MeshFilter>().SetSharedMesh(PrimitiveMeshes::Get(PrimitiveType::Sphere));
  auto rimmed = std::make_shared<Material>(Shader::Find("Quorlin/Standard"));
  QuorlinShaderExtensions::SetColors(*rimmed, QuorlinShaderColors(Color(0.2f, 0.2f, 0.2f, 1), Color(0.2f, 0.2f, 0.2f, 1)));
  rimmed->SetFloat("_SpecularIntensity", 0.0f);
  rimmed->SetColor("_RimColor", Color(0, 0, 1, 1));
  rimmed->SetFloat("_RimPower", 2.0f);
  rimmed->EnableKeyword("GLOW");
  ball.AddComponent<MeshRenderer>().SetSharedMaterial(rimmed);
  runtime.loop().RunFrames(1);
  const auto middle = Pixel(32, 32);
  EXPECT_LT(middle[2], 70) << "no rim where it faces the eye";
  int rimmedEdge = 0;
  for (int x = 0; x < 32; ++x) rimmedEdge = std::max(rimmedEdge, static_cast<int>(Pixel(x, 32)[2]) - Pixel(x, 32)[0]);
  EXPECT_GT(rimmedEdge, 100) << "blue on its outline";
}

TEST_F(ShaderOutputTest, TheWaveHeavesBySoManyMetresHoweverFlatTheObjectIs) {
  if (!Build()) return;
  runtime.scenes().ActiveOrDefault().FindActiveObject("Cube")->SetActive(false);
  // A patch 4 m wide and 1 m deep squashed to nothing in height, as the lava's surface is, on the
  // ground just below the eye.
  camera->transform().SetPosition({0, 0.5f, -3});
  GameObject& patch = GameObject::Create("Patch");
  patch.transform().SetLocalScale({0.4f, 0.01f, 0.1f});
  patch.AddComponent<MeshFilter>().SetSharedMesh(PrimitiveMeshes::Get(PrimitiveType::Plane));
  auto wave = std::make_shared<Material>(Shader::Find("VertexAnimation/Wave"));
  wave->SetFloat("_WaveAmplitude", 0.0f);
  wave->SetFloat("_WaveLength", 0.2f);
  patch.AddComponent<MeshRenderer>().SetSharedMaterial(wave);
  const auto rowsCovered = [&] {
    const auto clear = Bytes(kClear);
    int rows = 0;
    for (int y = 0; y < 64; ++y) {
      bool any = false;
      for (int x = 0; x < 64 && !any; ++x) {
        const auto p = Pixel(x, y);
        any = std::abs(p[0] - clear[0]) + std::abs(p[1] - clear[1]) + std::abs(p[2] - clear[2]) > 6;
      }
      rows += any;
    }
    return rows;
  };
  Draw();
  const int flat = rowsCovered();
  wave->SetFloat("_WaveAmplitude", 0.3f);
  runtime.loop().RunFrames(1);
  EXPECT_GT(rowsCovered(), flat + 6) << "swells of 0.3 m on a patch 0.01 m high (flat, it covered " << flat << " rows)";
}

class EveryShaderTest : public ShaderOutputTest, public ::testing::WithParamInterface<GlApi> {};

TEST_P(EveryShaderTest, CompilesAndDraws) {
  if (!Build(GetParam())) return;
  LogCapture log;
  auto quad = [&](const char* shader, Vector3 at) {
    GameObject& o = GameObject::Create(shader);
    o.SetActive(false);
    o.transform().SetPosition(at);
    auto mesh = std::make_shared<Mesh>(*PrimitiveMeshes::Get(PrimitiveType::Quad));
    mesh->SetUVs(3, std::vector<Vector4>(4));
    auto& filter = o.AddComponent<MeshFilter>();
    filter.SetSharedMesh(mesh);
    o.AddComponent<MeshRenderer>().SetSharedMaterial(std::make_shared<Material>(Shader::Find(shader)));
    auto& shifter = o.AddComponent<VertexAnimation::VertexAnimationShifter>();
    shifter.filter = &filter;
    o.SetActive(true);
  };
  quad("Quorlin/Transparent", {-1, 1, 0});
  quad("VertexAnimation/Wave", {1, 1, 0});
  quad("VertexAnimation/Spin", {-1, -1, 0});
  GameObject::Create("Label").AddComponent<TextMesh>().text = "Hi";
  camera->clearFlags = CameraClearFlags::Skybox;
  Lighting({0, 0, 0}, [&](LightSettings& s) {
    s.skybox = std::make_shared<Material>(Shader::Find("Skybox/Gradient"));
    s.lut = Texture2D::NeutralLut(8);
    s.lutColors = 8;
    s.screenSpaceFog = true;
  });
  camera->gameObject().AddComponent<Vignette::VignetteRenderer>().tint = Color(0, 0, 0, 0.5f);
  renderer.DrawScreenText("60 fps", {2, 62}, 12, Color::white);
  Draw();
  for (const auto& line : log.Lines())
    if (line.level >= LogLevel::Warning) ADD_FAILURE() << line.text;  // compiles and uploads are logged at Debug
  // The sky shows where nothing is drawn, instead of the clear colour.
  auto corner = Pixel(60, 20);
  EXPECT_FALSE(corner[0] == Bytes(kClear)[0] && corner[1] == Bytes(kClear)[1] && corner[2] == Bytes(kClear)[2]);
}

namespace Engine {
// The API's name in ctest's list instead of its bytes.
inline void PrintTo(GlApi api, std::ostream* os) { *os << (api == GlApi::Core33 ? "OpenGL 3.3 core" : "OpenGL ES 3.0"); }
}  // namespace Engine

INSTANTIATE_TEST_SUITE_P(BothApis, EveryShaderTest, ::testing::Values(GlApi::Core33, GlApi::Es30),
                         [](const auto& info) { return info.param == GlApi::Core33 ? "Gl33Core" : "Gles30"; });
