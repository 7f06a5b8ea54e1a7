/*
 * Feeds a replay's focus and pause changes to the application by moving a cursor through the list,
 * and tells whether input is still to come.
 */
#include "app/run/ReplayAppState.h"

#include <algorithm>

#include "engine/core/Application.h"

namespace App {

void ReplayAppState::BeforeFrame(long frame) {
  // Relies on events in frame order: with frames 3, 3 and 7, a call for 5 raises both 3s and
  // leaves 7.
  while (next_ < events_.size() && events_[next_].frame <= frame) {
    const Engine::AppStateEvent& e = events_[next_++];
    if (e.kind == Engine::AppStateKind::Focus)
      Engine::Application::NotifyFocus(e.value);
    else
      Engine::Application::NotifyPause(e.value);
  }
}

bool ReplayAppState::InputLeft(const Engine::ReplayFile& replay, long frame) {
  const bool pointer = std::any_of(replay.pointer.begin(), replay.pointer.end(), [frame](const auto& e) {
    return e.frame >= frame && e.action != Engine::PointerAction::Move;
  });
  return pointer || std::any_of(replay.appState.begin(), replay.appState.end(),
                                [frame](const auto& e) { return e.frame >= frame; });
}

}  // namespace App
