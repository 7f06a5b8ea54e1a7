#pragma once
#include <memory>

#include "engine/input/IPointerSource.h"
#include "engine/input/PointerRecorder.h"

namespace Engine {

class Runtime;
struct InputState;

/// Feeds its runtime's Input from a pointer source at the start of every frame's Update (before input
/// handlers, components and ticks) and, when asked, records what it fed.
class InputSystem {
 public:
  explicit InputSystem(Runtime& runtime);
  ~InputSystem();

  void SetSource(std::shared_ptr<IPointerSource> source);
  /// Starts recording every frame's pointer from now on.
  void StartRecording(int screenWidth, int screenHeight);
  /// What has been recorded so far, or null when not recording.
  const PointerRecorder* recorder() const { return recorder_.get(); }

  /// Frames polled since the source was set.
  long frame() const { return frame_; }

 private:
  void Poll();

  Runtime& runtime_;
  InputState& input_;  // the runtime's, made before this system and gone after it
  std::uint64_t hook_;
  std::shared_ptr<IPointerSource> source_;
  std::unique_ptr<PointerRecorder> recorder_;
  long frame_ = 0;
};

}  // namespace Engine
