/*
 * Collects the registered cameras, renderers and lights into a RenderFrame, hands it to the back
 * end and then saves requested screenshots. The lists hold plain pointers, so a component must be
 * removed before it is destroyed. At the end of a frame the hook calls Render, which goes through
 * BuildFrame to BuildCamera for each active camera and then to BuildCanvas. frame_ is reused, so
 * every build has to overwrite or clear what the last one left.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/render/Light.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/FontTextMeasurer.h"
#include "engine/render/UiDrawListPainter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

namespace {

// Queues up to Shader::kLastOpaqueQueue are opaque: drawn near to far so the depth test rejects
// hidden pixels early.
constexpr int kLastOpaqueQueue = Shader::kLastOpaqueQueue;

// Keeps the order of first registration, which later settles ties between cameras and decides
// which light is used.
template <typename T>
void AddOnce(std::vector<T*>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <typename T>
void RemoveFrom(std::vector<T*>& list, T& item) {
  auto it = std::find(list.begin(), list.end(), &item);
  if (it != list.end()) list.erase(it);
}

}  // namespace

RenderSystem::RenderSystem(Runtime& runtime) : runtime_(runtime), backend_(std::make_unique<NullRenderBackend>()) {
  hook_ = runtime.loop().AddHook(FramePhase::EndOfFrame, kRenderOrder, [this] { Render(); });
  measurerHook_ = runtime.loop().AddHook(FramePhase::Update, kMeasurerOrder, [this] { GiveUiTheFontMetrics(); });
}

// The hooks capture this, so they must go before the object does, and the runtime's loop must
// still exist here.
RenderSystem::~RenderSystem() {
  runtime_.loop().RemoveHook(hook_);
  runtime_.loop().RemoveHook(measurerHook_);
}

// Runs in each Update because the UI module may appear later than this system. The remembered
// pointer keeps it from making a new measurer every time.
void RenderSystem::GiveUiTheFontMetrics() {
  Ui::UiSystem* ui = runtime_.FindModule<Ui::UiSystem>();
  if (!ui || ui == measuredUi_) return;
  ui->SetTextMeasurer(std::make_shared<FontTextMeasurer>(ShaderLibrary::Shared()));
  measuredUi_ = ui;
}

RenderSystem& RenderSystem::Current() { return Runtime::Current().Module<RenderSystem>(); }

void RenderSystem::SetBackend(std::unique_ptr<IRenderBackend> backend) {
  // Null selects the null back end, so backend_ can be called without a check.
  backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

void RenderSystem::Add(Renderer& renderer) { AddOnce(renderers_, renderer); }
void RenderSystem::Remove(Renderer& renderer) { RemoveFrom(renderers_, renderer); }
void RenderSystem::Add(Camera& camera) { AddOnce(cameras_, camera); }
void RenderSystem::Remove(Camera& camera) { RemoveFrom(cameras_, camera); }
void RenderSystem::Add(Light& light) { AddOnce(lights_, light); }
void RenderSystem::Remove(Light& light) { RemoveFrom(lights_, light); }

void RenderSystem::BuildCamera(Camera& camera, CameraPass& pass) {
  pass.clearFlags = camera.clearFlags;
  pass.backgroundColor = camera.backgroundColor;
  pass.view = camera.worldToCameraMatrix();
  pass.projection = camera.projectionMatrix();
  pass.position = camera.transform().position();
  pass.skybox = camera.clearFlags == CameraClearFlags::Skybox ? RenderSettings::skybox() : nullptr;
  pass.draws.clear();
  for (Renderer* r : renderers_) {
    if (!r->isActiveAndEnabled()) continue;
    // Bit n of the mask stands for layer n: layer 5 needs the bit with value 32.
    if (((static_cast<unsigned>(camera.cullingMask) >> r->gameObject().layer()) & 1u) == 0) continue;
    const auto& materials = r->sharedMaterials();
    if (materials.empty()) continue;
    std::shared_ptr<const Mesh> mesh = r->meshToDraw();
    if (!mesh || mesh->vertices().empty()) continue;
    const Matrix4x4& model = r->transform().localToWorldMatrix();
    // One depth serves the whole object, taken at its origin rather than per sub-mesh.
    const float depth = pass.view.MultiplyPoint3x4(model.GetPosition()).z;
    for (int sub = 0; sub < mesh->subMeshCount(); ++sub) {
      if (mesh->GetTriangles(sub).empty()) continue;
      // When materials run short the last one repeats: with two of them, sub-mesh 2 uses min(2, 1)
      // = 1.
      const auto& material = materials[std::min<std::size_t>(static_cast<std::size_t>(sub), materials.size() - 1)];
      if (!material || !material->shader()) continue;
      pass.draws.push_back({mesh, sub, material, model, material->renderQueue(), depth});
    }
  }
  // Depths 3 and 8 are drawn as 3, 8 in an opaque queue and as 8, 3 in a later one, where blending
  // needs what lies behind first. Stable sorting keeps tied draws in the order they were added.
  std::stable_sort(pass.draws.begin(), pass.draws.end(), [](const DrawCall& a, const DrawCall& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    return a.queue <= kLastOpaqueQueue ? a.viewDepth < b.viewDepth : a.viewDepth > b.viewDepth;
  });
}

void RenderSystem::BuildCanvas(CanvasBatch& canvas) {
  canvas.Clear();
  const Ui::UiDrawList* list = nullptr;
  // A set uiSource_ replaces the UI system entirely, even when it returns null.
  if (uiSource_) list = uiSource_();
  else if (Ui::UiSystem* ui = runtime_.FindModule<Ui::UiSystem>()) list = &ui->drawList();
  if (list) PaintUiDrawList(*list, canvas, ShaderLibrary::Shared());
  if (screenTexts_.empty() || fontFailed_) return;
  std::shared_ptr<const Font> font;
  try {
    font = ShaderLibrary::Shared().LoadFont();
  } catch (const Error& e) {
    Log::Error("render", std::string("Screen text is not drawn: ") + e.what());
    // Keeps later frames from trying the font and logging the error again.
    fontFailed_ = true;
    return;
  }
  for (const ScreenText& t : screenTexts_) {
    TextLayout layout = font->Layout(t.text, {t.pixelSize, t.alignment, 1.0f, 0.0f});
    float x = t.position.x;
    // The position marks the left edge, centre or right edge: a text 80 wide at x = 400 starts at
    // 400, 360 or 320.
    if (t.alignment == TextAlignment::Center) x -= layout.width * 0.5f;
    if (t.alignment == TextAlignment::Right) x -= layout.width;
    canvas.AddText(*font, layout, x, t.position.y, t.color);
  }
}

void RenderSystem::BuildFrame(RenderFrame& frame) {
  frame.width = Screen::width();
  frame.height = Screen::height();
  frame.time = Time::time();
  // Without this reset, a light that was turned off would go on shining from the reused frame. The
  // first active light in the list wins.
  frame.toLight = Vector3::up;
  frame.lightColor = Color(0, 0, 0, 1);
  for (Light* light : lights_) {
    if (!light->isActiveAndEnabled()) continue;
    frame.toLight = -light->transform().forward();
    frame.lightColor = Color(light->color.r * light->intensity, light->color.g * light->intensity,
                             light->color.b * light->intensity, 1.0f);
    break;
  }
  frame.ambient = RenderSettings::ambientLight();

  std::vector<Camera*> active;
  for (Camera* c : cameras_)
    if (c->isActiveAndEnabled()) active.push_back(c);
  // Lower depth goes first, so cameras with a higher depth draw after it.
  std::stable_sort(active.begin(), active.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  frame.cameras.resize(active.size());
  for (std::size_t i = 0; i < active.size(); ++i) BuildCamera(*active[i], frame.cameras[i]);
  BuildCanvas(frame.canvas);
}

void RenderSystem::Render() {
  // With frame building off, only a waiting screenshot causes work. The texts are still dropped,
  // or they would pile up.
  if (!framesBuilt_ && screenshots_.empty()) {
    screenTexts_.clear();
    return;
  }
  BuildFrame(frame_);
  screenTexts_.clear();
  try {
    backend_->Execute(frame_);
  } catch (const Error& e) {
    Log::Error("render", std::string("Drawing the frame failed: ") + e.what());
  }
  std::vector<std::string> pending;
  // Emptying the queue first means each request is tried once; failures are kept in
  // failedScreenshots_.
  pending.swap(screenshots_);
  for (const std::string& file : pending)
    if (!CaptureScreenshot(file)) failedScreenshots_.push_back(file);
}

void RenderSystem::DrawScreenText(std::string text, Vector2 position, float pixelSize, Color color,
                                  TextAlignment alignment) {
  screenTexts_.push_back({std::move(text), position, pixelSize, color, alignment});
}

void RenderSystem::RequestScreenshot(std::string file) { screenshots_.push_back(std::move(file)); }

bool RenderSystem::CaptureScreenshot(const std::string& file) {
  std::vector<std::uint8_t> pixels;
  // Takes its size from the frame built last, so it belongs after Execute.
  if (!backend_->ReadPixels(frame_.width, frame_.height, pixels)) {
    Log::Warning("render", "No screenshot " + file + ": the " + backend_->Describe() + " renderer draws no pixels");
    return false;
  }
  try {
    WritePng(file, frame_.width, frame_.height, pixels);
  } catch (const Error& e) {
    Log::Error("render", e.what());
    return false;
  }
  Log::Info("render",
            "Screenshot " + file + " (" + std::to_string(frame_.width) + "x" + std::to_string(frame_.height) + ")");
  return true;
}

}  // namespace Engine
