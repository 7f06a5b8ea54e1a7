/*
 * Builds small scenes of cameras, boxes, a light and UI objects, runs whole frames through the
 * runtime's loop and checks the RenderFrame the renderer recorded. The null renderer draws no
 * pixels, so the tests read pass order, draw lists, light and canvas batches from lastFrame().
 * Boxes carry named materials, which lets a camera's pass be compared as a list of strings. A
 * scene change shows in lastFrame() only after another RunFrames call, so set-up, frame and checks
 * alternate.
 */
#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "engine/render/FontTextMeasurer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

using namespace RenderTest;

namespace {

// Keeps the draw order. A draw without a material would crash here, since the name is read through
// the pointer unchecked.
std::vector<std::string> Names(const CameraPass& pass) {
  std::vector<std::string> out;
  for (const DrawCall& d : pass.draws) out.push_back(d.material->name);
  return out;
}

// The queue is set on the material while its shader keeps the geometry default, so the sort has to
// honour the material's own value.
std::shared_ptr<Material> Named(const char* name, int queue) {
  auto m = std::make_shared<Material>(PlainShader());
  m->name = name;
  m->SetRenderQueue(queue);
  return m;
}

}  // namespace

using RenderSystemTest = RenderFixture;

// From the camera at z = -10 the boxes at z = 5 and z = 20 are 15 and 30 units away. Queue 2000
// puts 15 before 30, queue 3000 puts 30 before 15. The queue outranks distance: the sky box, 60
// units away, still comes first because 1000 is the lowest queue.
TEST_F(RenderSystemTest, DrawsByQueueOpaqueNearToFarTransparentFarToNearOverlaysLast) {
  MakeCamera({0, 0, -10});
  MakeBox("overlay", {0, 0, 0}, Named("overlay", 4000));
  MakeBox("glass far", {0, 0, 20}, Named("glass far", 3000));
  MakeBox("wall far", {0, 0, 20}, Named("wall far", 2000));
  MakeBox("glass near", {0, 0, 5}, Named("glass near", 3000));
  MakeBox("wall near", {0, 0, 5}, Named("wall near", 2000));
  MakeBox("sky", {0, 0, 50}, Named("sky", 1000));
  runtime.loop().RunFrames(1);
  const RenderFrame& frame = renderer.lastFrame();
  // An assertion rather than an expectation, because the next check indexes cameras[0].
  ASSERT_EQ(frame.cameras.size(), 1u);
  EXPECT_EQ(Names(frame.cameras[0]), (std::vector<std::string>{"sky", "wall near", "wall far", "glass far", "glass near",
                                                               "overlay"}));
  auto* null = dynamic_cast<NullRenderBackend*>(&renderer.backend());
  ASSERT_NE(null, nullptr);
  EXPECT_EQ(null->frames(), 1);
  EXPECT_EQ(null->lastDrawCount(), 6u);
}

// Apart from "drawn", each object fails for one reason: inactive object, disabled renderer, masked
// layer, or a missing material, mesh or shader.
TEST_F(RenderSystemTest, SkipsWhatIsOffOrOutsideTheCamerasLayers) {
  Camera& camera = MakeCamera();
  MakeBox("drawn", {0, 0, 0}, Named("drawn", 2000));
  MakeBox("inactive", {0, 0, 0}, Named("inactive", 2000)).gameObject().SetActive(false);
  MakeBox("disabled", {0, 0, 0}, Named("disabled", 2000)).SetEnabled(false);
  MakeBox("layer 8", {0, 0, 0}, Named("layer 8", 2000)).gameObject().SetLayer(8);
  MakeBox("no material", {0, 0, 0}, nullptr);
  GameObject& noMesh = GameObject::Create("no mesh");
  noMesh.AddComponent<MeshRenderer>().SetSharedMaterial(Named("no mesh", 2000));
  auto shaderless = std::make_shared<Material>(nullptr);
  MakeBox("no shader", {0, 0, 0}, shaderless);

  // Clears bit 8 alone, so every layer but 8 is visible. The mask 1 << 8 further down is the exact
  // complement, and the same scene then yields only the box on layer 8.
  camera.cullingMask = ~(1 << 8);
  runtime.loop().RunFrames(1);
  EXPECT_EQ(Names(renderer.lastFrame().cameras[0]), std::vector<std::string>{"drawn"});
  camera.cullingMask = 1 << 8;
  runtime.loop().RunFrames(1);
  EXPECT_EQ(Names(renderer.lastFrame().cameras[0]), std::vector<std::string>{"layer 8"});
}

// The overlay camera is created first but has depth 5, so the main camera at depth -1 must become
// cameras[0].
TEST_F(RenderSystemTest, CamerasDrawByDepthAndOnlySkyboxCamerasGetTheSkybox) {
  Camera& overlay = MakeCamera();
  overlay.depth = 5;
  overlay.clearFlags = CameraClearFlags::Depth;
  Camera& main = MakeCamera();
  main.depth = -1;
  main.backgroundColor = Color(0.1f, 0.2f, 0.3f, 1);
  auto sky = std::make_shared<Material>(PlainShader());
  RenderSettings::SetSkybox(sky);
  runtime.loop().RunFrames(1);
  const RenderFrame& frame = renderer.lastFrame();
  ASSERT_EQ(frame.cameras.size(), 2u);
  // The background colour identifies the pass: only the main camera was given this one.
  EXPECT_EQ(frame.cameras[0].backgroundColor, main.backgroundColor);
  EXPECT_EQ(frame.cameras[0].skybox, sky);
  EXPECT_EQ(frame.cameras[1].skybox, nullptr);
  EXPECT_EQ(frame.cameras[1].clearFlags, CameraClearFlags::Depth);
  // A camera switched to a solid colour loses the sky in the next frame.
  main.clearFlags = CameraClearFlags::SolidColor;
  runtime.loop().RunFrames(1);
  EXPECT_EQ(renderer.lastFrame().cameras[0].skybox, nullptr);
}

TEST_F(RenderSystemTest, TheFirstActiveLightLightsTheFrame) {
  MakeCamera();
  runtime.loop().RunFrames(1);
  // Without a light the colour is black, but alpha stays 1.
  EXPECT_EQ(renderer.lastFrame().lightColor, Color(0, 0, 0, 1));
  GameObject& sun = GameObject::Create("Sun");
  sun.transform().SetEulerAngles({90, 0, 0});  // shining straight down
  auto& light = sun.AddComponent<Light>();
  light.color = Color(1, 0.5f, 0.25f);
  light.intensity = 2;
  runtime.loop().RunFrames(1);
  const RenderFrame& frame = renderer.lastFrame();
  // toLight points from the scene back to the light, so a sun shining down gives +y.
  EXPECT_NEAR(frame.toLight.y, 1.0f, 1e-5f);
  // Intensity scales the colour channels and not alpha: (1, 0.5, 0.25) times 2 is (2, 1, 0.5) with
  // alpha 1.
  EXPECT_EQ(frame.lightColor, Color(2, 1, 0.5f, 1));
}

TEST_F(RenderSystemTest, ScreenTextsLastOneFrameAndScreenshotsNeedPixels) {
  MakeCamera();
  renderer.DrawScreenText("score 12", {10, 950}, 24, Color::white);
  runtime.loop().RunFrames(1);
  EXPECT_FALSE(renderer.lastFrame().canvas.empty());
  runtime.loop().RunFrames(1);
  EXPECT_TRUE(renderer.lastFrame().canvas.empty());

  // The capture has to exist before the request, or the warning could be missed.
  LogCapture log;
  renderer.RequestScreenshot("never.png");
  runtime.loop().RunFrames(1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "No screenshot never.png: the null renderer draws no pixels"));
}

TEST_F(RenderSystemTest, ComponentsLeaveTheListsWhenDestroyed) {
  Camera& camera = MakeCamera();
  MeshRenderer& box = MakeBox("box", {0, 0, 0}, Named("box", 2000));
  EXPECT_EQ(renderer.renderers().size(), 1u);
  Destroy(&box.gameObject());
  Destroy(&camera.gameObject());
  runtime.loop().RunFrames(1);
  EXPECT_TRUE(renderer.renderers().empty());
  EXPECT_TRUE(renderer.cameras().empty());
  // The frame that removes the camera already records no pass for it.
  EXPECT_TRUE(renderer.lastFrame().cameras.empty());
}

TEST_F(RenderSystemTest, TheUiModuleIsDrawnAndMeasuresWithTheRenderersFonts) {
  GameObject& root = GameObject::Create("Canvas");
  root.AddComponent<Ui::RectTransform>();
  root.AddComponent<Ui::Canvas>();
  GameObject& panel = GameObject::Create("Panel");
  panel.transform().SetParent(&root.transform(), false);
  panel.AddComponent<Ui::RectTransform>().SetSizeDelta({100, 100});
  panel.AddComponent<Ui::Image>();
  runtime.loop().RunFrames(1);
  Ui::UiSystem* ui = runtime.FindModule<Ui::UiSystem>();
  ASSERT_NE(ui, nullptr);
  EXPECT_NE(dynamic_cast<const FontTextMeasurer*>(&ui->textMeasurer()), nullptr);
  const CanvasBatch& canvas = renderer.lastFrame().canvas;
  // The canvas itself draws nothing; the single draw is the panel's image, a quad of two triangles
  // and hence 6 indices.
  ASSERT_EQ(canvas.draws().size(), 1u);
  EXPECT_EQ(canvas.draws()[0].indexCount, 6u);
  // Another source replaces the UI module's list.
  Ui::UiDrawList empty;
  // The source returns a pointer to a local list, which must outlive every frame that asks for it.
  // The panel still exists, so an empty canvas proves that its list is no longer used.
  renderer.SetUiDrawListSource([&] { return &empty; });
  runtime.loop().RunFrames(1);
  EXPECT_TRUE(renderer.lastFrame().canvas.empty());
}
