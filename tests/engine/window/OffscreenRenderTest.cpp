#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "WindowTestEnvironment.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiDrawList.h"
#include "engine/window/FrameDriver.h"

using namespace WindowTest;

namespace {

const Color kClear(0.1f, 0.2f, 0.3f, 1.0f);
const Color kFront(0.8f, 0.4f, 0.2f, 1.0f);

// A unit cube two and a half units in front of the camera, lit head-on by a white light from
// behind the camera, without highlight: its front face shows exactly its front colour.
struct LitCubeTest : OffscreenFixture {
  void Build() {
    GameObject& eye = GameObject::Create("Camera");
    eye.transform().SetPosition({0, 0, -3});
    auto& camera = eye.AddComponent<Camera>();
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = kClear;
    GameObject& sun = GameObject::Create("Sun");  // shining along +z
    sun.AddComponent<Light>();
    GameObject& cube = GameObject::Create("Cube");
    cube.AddComponent<MeshFilter>().SetSharedMesh(PrimitiveMeshes::Get(PrimitiveType::Box));
    auto material = std::make_shared<Material>(Shader::Find("Quorlin/Standard"));
    material->SetColor("_Color", kFront);
    material->SetColor("_ColorBack", Color(0, 0, 1, 1));
    material->SetFloat("_SpecularIntensity", 0.0f);
    cube.AddComponent<MeshRenderer>().SetSharedMaterial(material);
    this->sun = &sun;
  }
  GameObject* sun = nullptr;
};

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST_F(LitCubeTest, TheCentreShowsTheLitCubeAndTheCornerTheClearColour) {
  if (!Open(64, 64)) return;
  Build();
  runtime.loop().RunFrames(1);
  EXPECT_PIXEL_NEAR(Pixel(32, 32), Bytes(kFront), 2);
  EXPECT_PIXEL_NEAR(Pixel(0, 0), Bytes(kClear), 1);
  EXPECT_PIXEL_NEAR(Pixel(63, 63), Bytes(kClear), 1);
}

// The sky is drawn after the opaque objects, on the far plane: it must still show only where they
// left the screen, and transparent objects drawn later must blend over it.
TEST_F(LitCubeTest, TheSkyFillsWhatOpaqueObjectsLeaveAndTransparentOnesBlendOverIt) {
  if (!Open(64, 64)) return;
  Build();
  const Color sky(0.2f, 0.7f, 0.3f, 1.0f);
  auto gradient = std::make_shared<Material>(Shader::Find("Skybox/Gradient"));
  for (const char* band : {"_SkyColor", "_HorizonColor", "_GroundColor"}) gradient->SetColor(band, sky);
  RenderSettings::SetSkybox(gradient);
  Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  camera->clearFlags = CameraClearFlags::Skybox;
  // A half-clear red pane in the lower left corner, nearer than the cube and beside it.
  GameObject& pane = GameObject::Create("Pane");
  pane.transform().SetPosition({-1.5f, -1.5f, -1.0f});
  pane.transform().SetLocalScale({1.5f, 1.5f, 0.1f});
  pane.AddComponent<MeshFilter>().SetSharedMesh(PrimitiveMeshes::Get(PrimitiveType::Box));
  auto glass = std::make_shared<Material>(Shader::Find("Quorlin/Transparent"));
  glass->SetColor("_Color", Color(1, 0, 0, 0.5f));
  glass->SetFloat("_SpecularIntensity", 0.0f);
  pane.AddComponent<MeshRenderer>().SetSharedMaterial(glass);
  runtime.loop().RunFrames(1);
  EXPECT_PIXEL_NEAR(Pixel(32, 32), Bytes(kFront), 2);
  EXPECT_PIXEL_NEAR(Pixel(63, 63), Bytes(sky), 2);
  EXPECT_PIXEL_NEAR(Pixel(2, 2), Bytes(Color(0.6f, 0.35f, 0.15f, 1.0f)), 3);
}

TEST_F(LitCubeTest, OpenGlEsDrawsTheSameFromTheSameShaders) {
  if (!Open(64, 64, GlApi::Es30)) return;
  Build();
  runtime.loop().RunFrames(1);
  EXPECT_PIXEL_NEAR(Pixel(32, 32), Bytes(kFront), 2);
  EXPECT_PIXEL_NEAR(Pixel(0, 0), Bytes(kClear), 1);
}

TEST_F(LitCubeTest, TurnedAwayFromTheLightTheCubeShowsItsBackColour) {
  if (!Open(64, 64)) return;
  Build();
  sun->transform().SetEulerAngles({0, 180, 0});  // now shining along -z, onto the far side
  runtime.loop().RunFrames(1);
  EXPECT_PIXEL_NEAR(Pixel(32, 32), Bytes(Color(0, 0, 1, 1)), 2);
}

TEST_F(LitCubeTest, WorldTextDrawsOverTheSceneInItsColour) {
  if (!Open(64, 64)) return;
  Build();
  GameObject& label = GameObject::Create("Label");
  label.transform().SetPosition({0, 0, -1});
  auto& text = label.AddComponent<TextMesh>();
  text.text = "W";
  text.anchor = TextAnchor::MiddleCenter;
  text.characterSize = 1.0f;  // a line about half the screen high
  text.color = Color(0, 1, 0, 1);
  runtime.loop().RunFrames(1);
  int green = 0;
  for (int y = 16; y < 48; ++y)
    for (int x = 16; x < 48; ++x) {
      auto p = Pixel(x, y);
      if (p[1] > 200 && p[0] < 60) ++green;
    }
  EXPECT_GT(green, 20);
}

TEST_F(OffscreenFixture, ScreenshotsAreTheFrameTopRowFirstAndTheUiIsDrawnOverTheScene) {
  if (!Open(64, 64)) return;
  GameObject& eye = GameObject::Create("Camera");
  auto& camera = eye.AddComponent<Camera>();
  camera.clearFlags = CameraClearFlags::SolidColor;
  camera.backgroundColor = Color(1, 0, 0, 1);
  Ui::UiDrawList ui;
  Ui::UiQuad lowerHalf;
  lowerHalf.rect = {0, 0, 64, 32};
  lowerHalf.color = Color(0, 0, 1, 1);
  ui.commands.push_back(lowerHalf);
  renderer.SetUiDrawListSource([&] { return &ui; });

  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                        ("stickstride-window-test-" + std::to_string(::getpid()) + ".png");
  std::filesystem::remove(file);
  FrameDriver driver(runtime, window);
  driver.SetTargetFrameRate(0);
  driver.ScheduleScreenshot(0.0, file.string());
  driver.QuitAfter(0.0);
  LogCapture log;
  EXPECT_EQ(driver.Run(), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Screenshot " + file.string() + " (64x64)"));

  auto shot = Texture2D::Decode(ReadAll(file), file.string());  // rows come back bottom first
  ASSERT_EQ(shot->width(), 64);
  ASSERT_EQ(shot->height(), 64);
  EXPECT_EQ(shot->GetPixel(32, 8), Color(0, 0, 1, 1));
  EXPECT_EQ(shot->GetPixel(32, 56), Color(1, 0, 0, 1));
  std::filesystem::remove(file);
}

TEST_F(OffscreenFixture, AnAssetPictureLeavesTheCpuOnceUploadedAndANewRendererDrawsItTheSame) {
  if (!Open(64, 64)) return;
  GameObject& eye = GameObject::Create("Camera");
  eye.AddComponent<Camera>().clearFlags = CameraClearFlags::SolidColor;
  const std::string path = "textures/ui/Main.png";
  Ui::UiDrawList ui;
  Ui::UiQuad whole;
  whole.rect = {0, 0, 64, 64};
  whole.texture = path;
  ui.commands.push_back(whole);
  renderer.SetUiDrawListSource([&] { return &ui; });
  auto frame = [&] {
    runtime.loop().RunFrames(1);
    std::vector<std::uint8_t> rgba;
    EXPECT_TRUE(renderer.backend().ReadPixels(64, 64, rgba));
    return rgba;
  };

  const std::vector<std::uint8_t> first = frame();
  auto picture = ShaderLibrary::Shared().LoadTexture(path);
  EXPECT_FALSE(picture->hasPixels());  // the driver holds the only copy
  EXPECT_NE(std::count(first.begin(), first.end(), first[0]), static_cast<std::ptrdiff_t>(first.size()));

  // A renderer of its own (a context made again) uploads the picture again from its file.
  renderer.SetBackend(window.CreateRenderBackend());
  EXPECT_EQ(frame(), first);
}

namespace {

// A flat shader in _Tint; with `tint` unset it has no default, so a draw leaves _Tint at zero.
std::shared_ptr<Shader> TintShader(const std::string& name, std::optional<Color> tint) {
  auto shader = std::make_shared<Shader>();
  shader->name = name;
  shader->vertexSource = shader->fragmentSource =
      "uniform vec4 _Tint;\n"
      "#ifdef VERTEX\n"
      "in vec3 a_Position;\n"
      "uniform mat4 _MatrixMVP;\n"
      "void main() { gl_Position = _MatrixMVP * vec4(a_Position, 1.0); }\n"
      "#else\n"
      "out vec4 fragColor;\n"
      "void main() { fragColor = vec4(_Tint.rgb, 1.0); }\n"
      "#endif\n";
  if (tint) shader->defaults[Shader::PropertyToID("_Tint")] = *tint;
  return shader;
}

// A unit quad at x facing a camera at the origin, two units away, drawn with `shader`.
void TintedQuad(float x, const std::shared_ptr<Shader>& shader) {
  GameObject& quad = GameObject::Create(shader->name);
  quad.transform().SetPosition({x, 0, 2});
  quad.AddComponent<MeshFilter>().SetSharedMesh(PrimitiveMeshes::Get(PrimitiveType::Quad));
  quad.AddComponent<MeshRenderer>().SetSharedMaterial(std::make_shared<Material>(shader));
}

int CompiledPrograms(const LogCapture& log) {
  auto lines = log.Lines();
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const LogCapture::Line& l) {
    return l.level == LogLevel::Debug && l.text.rfind("Compiled shader", 0) == 0;
  }));
}

}  // namespace

TEST_F(OffscreenFixture, ShadersOfTheSameTextShareOneProgramAndAValueOfOneNeverReachesTheOther) {
  if (!Open(64, 64)) return;
  LogCapture log;
  GameObject& eye = GameObject::Create("Camera");
  eye.AddComponent<Camera>().clearFlags = CameraClearFlags::SolidColor;
  // Drawn left to right: the red one first, then the one without a tint of its own.
  TintedQuad(-0.6f, TintShader("Red", Color(1, 0, 0, 1)));
  TintedQuad(0.6f, TintShader("Untinted", std::nullopt));
  runtime.loop().RunFrames(2);

  EXPECT_EQ(CompiledPrograms(log), 1);
  EXPECT_PIXEL_NEAR(Pixel(20, 32), Bytes(Color(1, 0, 0, 1)), 1);
  EXPECT_PIXEL_NEAR(Pixel(44, 32), Bytes(Color(0, 0, 0, 1)), 1);
}
