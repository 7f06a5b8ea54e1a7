/*
 * Keeps the requested frame rate and the two events in one state object per runtime, so setters,
 * subscribers and notifications meet only when made under the same current runtime.
 */
#include "engine/core/Application.h"

#include "engine/core/RuntimeContext.h"

namespace Engine {
namespace {

// One runtime's application state.
struct ApplicationState {
  int targetFrameRate = -1;
  Event<bool> focusChanged;
  Event<bool> pauseChanged;
};

// Looked up on each call, not cached, so a switch of the current runtime takes effect at once.
ApplicationState& GetState() { return RuntimeContext::Current().Get<ApplicationState>(); }

}  // namespace

int Application::targetFrameRate() { return GetState().targetFrameRate; }

void Application::SetTargetFrameRate(int framesPerSecond) { GetState().targetFrameRate = framesPerSecond; }

Event<bool>& Application::focusChanged() { return GetState().focusChanged; }

Event<bool>& Application::pauseChanged() { return GetState().pauseChanged; }

void Application::NotifyFocus(bool hasFocus) { GetState().focusChanged(hasFocus); }

void Application::NotifyPause(bool paused) { GetState().pauseChanged(paused); }

}  // namespace Engine
