#include "engine/window/FrameDriver.h"

#include <malloc.h>

#include <algorithm>
#include <thread>

#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Runtime.h"
#include "engine/window/Window.h"

namespace Engine {

FrameDriver::FrameDriver(Runtime& runtime, Window& window) : runtime_(runtime), window_(window) {}

void FrameDriver::ScheduleScreenshot(double seconds, std::string file) {
  shots_.push_back({seconds, std::move(file)});
  std::stable_sort(shots_.begin(), shots_.end(), [](const Shot& a, const Shot& b) { return a.seconds < b.seconds; });
}

void FrameDriver::Step() {
  Runtime::Scope current(runtime_);  // the window's events and the drawing belong to this runtime
  const Clock::time_point now = Clock::now();
  if (!started_) {
    started_ = true;
    start_ = last_ = now;
  }
  // The first frame runs with the target frame time: there is no previous frame to measure.
  double delta = frames_ == 0 ? 1.0 / (targetFrameRate_ > 0 ? targetFrameRate_ : 60)
                             : std::chrono::duration<double>(now - last_).count();
  delta = fixedFrameTime_ > 0.0 ? fixedFrameTime_ : std::clamp(delta, 0.0, kMaxDelta);
  last_ = now;

  window_.PumpEvents();
  // Shots due by the end of this frame are taken from it.
  const double endOfFrame = Time::unscaledTime() + delta;
  while (!shots_.empty() && shots_.front().seconds <= endOfFrame) {
    runtime_.Module<RenderSystem>().RequestScreenshot(shots_.front().file);
    shots_.erase(shots_.begin());
  }
  DebugOverlay* overlay = window_.debugOverlay();
  if (overlay) overlay->BeginFrame();  // components may add to it while the frame runs
  runtime_.loop().Frame(delta);
  if (overlay) overlay->EndFrame();  // over what the frame drew
  window_.Present();
  if (++frames_ % kTrimInterval == 0) ReturnFreePages();

  if (quitAfter_ >= 0.0 && Time::unscaledTime() >= quitAfter_ && (shots_.empty() || shots_.front().seconds > quitAfter_))
    stopped_ = true;
  if (targetFrameRate_ > 0) {
    auto frameTime = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFrameRate_));
    std::this_thread::sleep_until(now + frameTime);
  }
}

// A software GL driver builds each frame's triangles in a few megabytes of heap blocks and frees
// them once drawn; what the game allocates meanwhile lands among them, so the freed pages pile up
// in the heap and stay resident. Once a second or so they go back: a few hundred pages to touch
// again in the next frame, instead of megabytes held for the rest of the run.
void FrameDriver::ReturnFreePages() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

long FrameDriver::Run() {
  stopped_ = false;
  const long before = frames_;
  while (!stopped_ && !window_.quitRequested()) Step();
  return frames_ - before;
}

double FrameDriver::averageFps() const {
  if (frames_ < 2) return 0.0;
  double seconds = std::chrono::duration<double>(last_ - start_).count();
  return seconds > 0.0 ? static_cast<double>(frames_ - 1) / seconds : 0.0;
}

}  // namespace Engine
