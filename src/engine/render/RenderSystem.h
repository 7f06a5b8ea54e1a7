#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/Font.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/RenderFrame.h"

namespace Engine {

class Runtime;
class Renderer;
class Light;
namespace Ui {
struct UiDrawList;
}

/// The runtime's drawing module (Runtime::Current().Module<RenderSystem>()). Cameras, lights and
/// renderers put themselves on its lists while active. At the end of every frame (end-of-frame
/// hook, order kRenderOrder, after destruction and after the UI has built its draw list) it builds
/// a RenderFrame — cameras by depth; each camera's renderers by layer, sorted by queue, opaque
/// near to far and the rest far to near; then the UI's draw list and this frame's screen texts —
/// and hands it to its back end: the null renderer until a window gives it a GL one. Pending
/// screenshots are read back right after drawing, before the window presents the frame.
///
/// The UI's draw list is read from the runtime's UI module (Ui::UiSystem) unless another source
/// is set; at the start of every frame, before the UI lays itself out, the UI module is given
/// the renderer's font metrics (FontTextMeasurer), so labels are sized as they are drawn, headless
/// or not. Frame thread only.
class RenderSystem {
 public:
  static constexpr int kRenderOrder = 1000;
  /// Update-hook order of handing the font metrics to the UI (before its layout at -900).
  static constexpr int kMeasurerOrder = -950;

  explicit RenderSystem(Runtime& runtime);
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  /// The current runtime's render system (made on first use).
  static RenderSystem& Current();

  /// Draws with `backend` from now on; null goes back to the null renderer.
  void SetBackend(std::unique_ptr<IRenderBackend> backend);
  IRenderBackend& backend() { return *backend_; }

  /// Builds this frame and draws it (the end-of-frame hook calls this).
  void Render();
  /// Off: the end-of-frame hook builds and draws nothing (a headless run that nobody watches).
  /// On at first.
  void SetFramesBuilt(bool on) { framesBuilt_ = on; }
  /// Whether frames are drawn: looks that nobody would see (a flash, a camera shake) skip their
  /// work when not.
  bool framesBuilt() const { return framesBuilt_; }
  /// Builds the frame as Render would, without drawing it.
  void BuildFrame(RenderFrame& frame);
  /// The frame the last Render built.
  const RenderFrame& lastFrame() const { return frame_; }

  /// Text over everything in this frame only: `position` is the upper-left corner of the text in
  /// screen pixels (origin lower left), `pixelSize` its line height.
  void DrawScreenText(std::string text, Vector2 position, float pixelSize, Color color,
                      TextAlignment alignment = TextAlignment::Left);

  /// Where the UI's draw list comes from instead of the UI module (read at every render; a source
  /// answering null draws no UI).
  using UiDrawListSource = std::function<const Ui::UiDrawList*()>;
  void SetUiDrawListSource(UiDrawListSource source) { uiSource_ = std::move(source); }

  /// Writes the next drawn frame to the PNG `file`.
  void RequestScreenshot(std::string file);
  /// Reads back the frame just drawn into the PNG `file`; false (logged) when the back end has no
  /// pixels or the file cannot be written.
  bool CaptureScreenshot(const std::string& file);
  /// The requested screenshots that could not be taken or written, in the order they failed.
  const std::vector<std::string>& failedScreenshots() const { return failedScreenshots_; }

  // Lists kept by the components themselves (OnEnable / OnDisable).
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  void Add(Camera& camera);
  void Remove(Camera& camera);
  void Add(Light& light);
  void Remove(Light& light);
  const std::vector<Camera*>& cameras() const { return cameras_; }
  const std::vector<Renderer*>& renderers() const { return renderers_; }

 private:
  struct ScreenText {
    std::string text;
    Vector2 position;
    float pixelSize;
    Color color;
    TextAlignment alignment;
  };
  void BuildCamera(Camera& camera, CameraPass& pass);
  void BuildCanvas(CanvasBatch& canvas);
  void GiveUiTheFontMetrics();

  Runtime& runtime_;
  std::uint64_t hook_;
  std::uint64_t measurerHook_;
  const void* measuredUi_ = nullptr;  // the UI module that has our font metrics
  std::unique_ptr<IRenderBackend> backend_;
  RenderFrame frame_;
  std::vector<Renderer*> renderers_;
  std::vector<Camera*> cameras_;
  std::vector<Light*> lights_;
  std::vector<ScreenText> screenTexts_;
  std::vector<std::string> screenshots_;
  std::vector<std::string> failedScreenshots_;
  UiDrawListSource uiSource_;
  bool fontFailed_ = false;
  bool framesBuilt_ = true;
};

}  // namespace Engine
