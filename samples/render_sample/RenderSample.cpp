// The renderer in one page: a window (or SDL's offscreen driver when there is no display), a few
// lit shapes of the game's shader family under a gradient sky, a swaying vertex-animated bar, a
// world text, the screen-edge vignette and a frame counter, then a screenshot and a report of the
// frame rate.
//
//   render_sample [--out FILE] [--seconds S] [--window WxH] [--fps N] [--es]
//
// --fps 0 (the default) runs as fast as the machine allows; --es asks for OpenGL ES 3.0.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/window/FrameDriver.h"
#include "engine/window/Window.h"
#include "visual/LightSettings.h"
#include "visual/QuorlinShaderExtensions.h"
#include "visual/VertexAnimationShifter.h"
#include "visual/VignetteRenderer.h"

using namespace Engine;
using BaseShaders::Colors::QuorlinShaderColors;
using BaseShaders::Extensions::QuorlinShaderExtensions;

namespace {

struct Options {
  std::string out = "render_sample.png";
  double seconds = 2.0;
  int width = 540, height = 960;
  int fps = 0;
  bool es = false;
};

// Reads the flags from left to right into o, so the last of a repeated flag wins. A flag that
// needs a value but stands last fails its own test and falls through to the final else, so a lone
// "--fps" returns false. Fields set before a failure stay changed; main exits without using them.
bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Moves i onto the value, so the loop does not take it for a flag on its next turn.
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--out" && i + 1 < argc) o.out = next();
    else if (a == "--seconds" && i + 1 < argc) o.seconds = std::atof(next());
    else if (a == "--fps" && i + 1 < argc) o.fps = std::atoi(next());
    else if (a == "--window" && i + 1 < argc) {
      // Both numbers must be read and be above zero: "540x960" passes, "540" yields one number and
      // is refused, "0x960" fails the range check.
      if (std::sscanf(next(), "%dx%d", &o.width, &o.height) != 2 || o.width <= 0 || o.height <= 0) return false;
    } else if (a == "--es") o.es = true;
    else return false;
  }
  return true;
}

// Turns its object about y and x at its own pace.
class Spinner final : public Component {
 public:
  Vector3 degreesPerSecond{0, 40, 0};

 protected:
  // Scaling by the frame time keeps the pace the same at any frame rate: the default 40 degrees
  // per second about y makes a full turn in 9 s.
  void Update() override { transform().Rotate(degreesPerSecond * Time::deltaTime()); }
};

// Makes a new material on each call, so shapes can share a shader and still have their own
// colours.
std::shared_ptr<Material> Lit(const std::shared_ptr<const Shader>& shader, Color front, Color back) {
  auto m = std::make_shared<Material>(shader);
  QuorlinShaderExtensions::SetColors(*m, QuorlinShaderColors(front, back));
  return m;
}

// Returns the new object so that the caller can add to it in the same expression, as the box does
// with its Spinner.
GameObject& Shape(const char* name, PrimitiveType type, Vector3 position, Vector3 scale, std::shared_ptr<Material> material) {
  GameObject& o = GameObject::Create(name);
  o.transform().SetPosition(position);
  o.transform().SetLocalScale(scale);
  o.AddComponent<MeshFilter>().SetSharedMesh(PrimitiveMeshes::Get(type));
  o.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
  return o;
}

// A frame texture for the vignette: dark at the screen's edge, fading out toward the inside.
std::shared_ptr<Texture2D> EdgeFade() {
  auto t = std::make_shared<Texture2D>(64, 1);
  // Only alpha changes: 1 at x = 0, about 0.67 at x = 21 and 0 at x = 63. Dividing by 63 rather
  // than 64 is what makes the last texel fully clear.
  for (int x = 0; x < 64; ++x) t->SetPixel(x, 0, {1, 1, 1, 1.0f - x / 63.0f});
  return t;
}

void BuildScene() {
  auto standard = Shader::Find("Quorlin/Standard");
  auto wave = Shader::Find("VertexAnimation/Wave");
  // Checked before any object is created; main catches the error, prints it and returns 1.
  if (!standard || !wave) throw Error("The sample's shaders are missing (see the log)");

  auto sky = std::make_shared<Material>(Shader::Find("Skybox/Gradient"));
  GameObject& lighting = GameObject::Create("LightSettings");
  lighting.SetActive(false);  // fields first, then it wakes and applies them
  lighting.transform().SetEulerAngles({35, -40, 0});
  auto& settings = lighting.AddComponent<LightSettings>();
  settings.useCustomSpecDir = true;
  settings.skybox = sky;
  // Both fog colours share their red, green and blue and differ only in alpha, so the fog fades
  // out toward the top without changing hue.
  settings.fogBottomColor = Color(0.55f, 0.62f, 0.8f, 1.0f);
  settings.fogTopColor = Color(0.55f, 0.62f, 0.8f, 0.0f);
  settings.fogStart = -1.5f;
  settings.fogLength = 1.5f;
  lighting.SetActive(true);

  GameObject& sun = GameObject::Create("Sun");
  sun.transform().SetEulerAngles({50, -30, 0});
  sun.AddComponent<Light>().intensity = 1.0f;
  RenderSettings::SetAmbientLight(Color(0.15f, 0.15f, 0.18f, 1.0f));

  Shape("Ground", PrimitiveType::Plane, {0, 0, 6}, {0.6f, 1, 1.6f}, Lit(standard, {0.55f, 0.8f, 0.45f}, {0.25f, 0.4f, 0.3f}));
  Shape("Box", PrimitiveType::Box, {-1.3f, 0.5f, 2}, {1, 1, 1}, Lit(standard, {1.0f, 0.55f, 0.2f}, {0.45f, 0.2f, 0.35f}))
      .AddComponent<Spinner>();
  Shape("Ball", PrimitiveType::Sphere, {1.3f, 0.6f, 2.5f}, {1.2f, 1.2f, 1.2f}, Lit(standard, {0.3f, 0.7f, 1.0f}, {0.15f, 0.2f, 0.5f}));
  Shape("Pillar", PrimitiveType::Cylinder, {-1.6f, 1.0f, 6}, {0.6f, 1, 0.6f}, Lit(standard, {0.95f, 0.95f, 0.9f}, {0.4f, 0.4f, 0.5f}));
  Shape("Runner", PrimitiveType::Capsule, {0.2f, 1.0f, 5}, {0.7f, 1, 0.7f}, Lit(standard, {1.0f, 0.85f, 0.2f}, {0.6f, 0.3f, 0.2f}));
  // Dropped below the fog line: the bottom fog colour swallows it.
  Shape("Sunk", PrimitiveType::Box, {1.8f, -1.4f, 5}, {1, 1, 1}, Lit(standard, {1.0f, 0.2f, 0.2f}, {0.5f, 0.1f, 0.1f}));

  // The swaying bar: a box mesh with UV channel 3 for the shifter to write its phase into.
  auto bar = std::make_shared<Mesh>(*PrimitiveMeshes::Get(PrimitiveType::Box));
  // One entry per vertex. The mesh is a copy, so the extra channel is not added to the box mesh
  // the other shapes were given.
  bar->SetUVs(3, std::vector<Vector4>(bar->vertices().size()));
  GameObject& waving = GameObject::Create("Waving");
  // Inactive until the end of its setup, so that the shifter wakes with its filter, mesh and
  // offset already in place.
  waving.SetActive(false);
  waving.transform().SetPosition({0, 2.2f, 8});
  waving.transform().SetLocalScale({4, 0.3f, 0.3f});
  auto& filter = waving.AddComponent<MeshFilter>();
  filter.SetSharedMesh(bar);
  auto waveMaterial = Lit(wave, {0.9f, 0.4f, 0.9f}, {0.35f, 0.15f, 0.45f});
  waveMaterial->SetFloat("_WaveAmplitude", 0.6f);
  waving.AddComponent<MeshRenderer>().SetSharedMaterial(waveMaterial);
  auto& shifter = waving.AddComponent<VertexAnimation::VertexAnimationShifter>();
  shifter.filter = &filter;
  shifter.offset = 250;
  waving.SetActive(true);

  GameObject& label = GameObject::Create("Label");
  label.transform().SetPosition({0, 3.4f, 6});
  auto& text = label.AddComponent<TextMesh>();
  text.text = "Stickstride +5";
  text.anchor = TextAnchor::MiddleCenter;
  text.characterSize = 0.8f;
  text.color = Color(1.0f, 1.0f, 1.0f, 1.0f);

  GameObject& eye = GameObject::Create("Main Camera");
  eye.SetTag("MainCamera");
  // As with the light settings, the camera and the vignette get their fields before they wake.
  eye.SetActive(false);
  eye.transform().SetPosition({0, 3.2f, -4.5f});
  eye.transform().LookAt({0, 1.0f, 4});
  auto& camera = eye.AddComponent<Camera>();
  camera.fieldOfView = 60.0f;
  auto& vignette = eye.AddComponent<Vignette::VignetteRenderer>();
  vignette.texture = EdgeFade();
  vignette.tint = Color(0.05f, 0.0f, 0.15f, 0.85f);
  vignette.width = 0.35f;
  eye.SetActive(true);
}

}  // namespace

// Returns 2 for bad arguments, 1 when the window or the scene cannot be set up, and 0 after a run.
// The window is opened first because the render backend and the pointer source come from it; the
// scene is built once both are connected.
int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::fprintf(stderr, "usage: render_sample [--out FILE] [--seconds S] [--window WxH] [--fps N] [--es]\n");
    return 2;
  }
  // Locals are destroyed in reverse order: the driver goes first, then the window, then the
  // runtime, so the driver does not outlive the two it was built on.
  Runtime runtime;
  Window window;
  window.SetSize(options.width, options.height);
  WindowOptions windowOptions;
  windowOptions.allowOffscreen = true;  // a screenshot needs no screen
  windowOptions.api = options.es ? GlApi::Es30 : GlApi::Core33;
  try {
    window.Open(windowOptions);
  } catch (const Error& e) {
    std::fprintf(stderr, "render_sample: %s\n", e.what());
    return 1;
  }
  RenderSystem& renderer = runtime.Module<RenderSystem>();
  renderer.SetBackend(window.CreateRenderBackend());
  runtime.Module<InputSystem>().SetSource(window.pointer());
  try {
    BuildScene();
  } catch (const Error& e) {
    std::fprintf(stderr, "render_sample: %s\n", e.what());
    return 1;
  }

  FrameDriver driver(runtime, window);
  driver.SetTargetFrameRate(options.fps);
  // The screenshot and the end of the run get the same time, so the picture shows the last moment
  // of the run.
  driver.ScheduleScreenshot(options.seconds, options.out);
  driver.QuitAfter(options.seconds);
  // Both hooks capture main's locals by reference, so those must stay alive for as long as the
  // loop runs frames.
  runtime.loop().AddHook(FramePhase::LateUpdate, 0, [&] {
    char line[96];
    std::snprintf(line, sizeof line, "frame %ld  %.0f fps", driver.frames(), driver.averageFps());
    // The height is asked for on each frame, so the counter keeps its place if the drawable size
    // changes.
    renderer.DrawScreenText(line, {12.0f, static_cast<float>(window.drawableHeight()) - 12.0f}, 28.0f, Color::white);
  });
  // The steady rate leaves out the first half second (shader compiles, the font bake).
  using Clock = std::chrono::steady_clock;
  // -1 means that the steady stretch has not begun. It also makes the hook below record its
  // starting point once, on the first update at or after 0.5 s.
  long steadyFrames = -1;
  Clock::time_point steadyStart;
  runtime.loop().AddHook(FramePhase::Update, 0, [&] {
    if (steadyFrames < 0 && Time::unscaledTime() >= 0.5f) {
      steadyFrames = driver.frames();
      steadyStart = Clock::now();
    }
  });
  driver.Run();
  // When the run ends before the half second, steadyStart was never set and this span means
  // nothing; the test of steadyFrames in the next statement then discards it and reports 0.
  double steadySeconds = std::chrono::duration<double>(Clock::now() - steadyStart).count();
  // Frames since the starting point over real seconds since then: from frame 100 to frame 400 in
  // 1.5 s gives 200 fps. The test for a positive span keeps the division from dividing by zero.
  double steadyFps = steadyFrames >= 0 && steadySeconds > 0 ? (driver.frames() - steadyFrames) / steadySeconds : 0.0;
  std::printf("render_sample: %ld frames, %.1f fps overall, %.1f fps after the first half second, video driver %s, %s\n",
              driver.frames(), driver.averageFps(), steadyFps, window.videoDriver().c_str(),
              renderer.backend().Describe().c_str());
  return 0;
}
