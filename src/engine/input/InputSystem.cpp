/*
 * Hooks a poll into the runtime's Update phase that copies the source's current frame into the
 * shared InputState and on to the recorder, if there is one.
 */
#include "engine/input/InputSystem.h"

#include "engine/scene/Runtime.h"

namespace Engine {

// Input is read before everything else in the frame.
constexpr int kInputOrder = -1000;

InputSystem::InputSystem(Runtime& runtime) : runtime_(runtime), input_(runtime.context().Get<InputState>()) {
  hook_ = runtime.loop().AddHook(FramePhase::Update, kInputOrder, [this] { Poll(); });
}

// The hook captures this, so it must not outlive the system.
InputSystem::~InputSystem() { runtime_.loop().RemoveHook(hook_); }

void InputSystem::SetSource(std::shared_ptr<IPointerSource> source) {
  source_ = std::move(source);
  frame_ = 0;
}

void InputSystem::StartRecording(int screenWidth, int screenHeight) {
  recorder_ = std::make_unique<PointerRecorder>(screenWidth, screenHeight);
}

void InputSystem::Poll() {
  // Without a source the input keeps its last values and the frame count stands still.
  if (!source_) return;
  PointerFrame pointer = source_->Poll(frame_);
  input_.pointer = pointer;
  source_->PollTouchesInto(frame_, input_.touches);
  if (recorder_) recorder_->Record(frame_, pointer);
  ++frame_;
}

}  // namespace Engine
