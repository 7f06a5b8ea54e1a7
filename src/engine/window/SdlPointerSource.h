#pragma once
#include <SDL_events.h>

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "engine/input/IPointerSource.h"

namespace Engine {

/// The pointer and touches from SDL's events, in engine pixels (origin lower left, y up).
///
/// Each physical input is taken once: the primary pointer follows the mouse's left button, or the
/// first finger when the mouse is not held; SDL's mouse events made from touches and its finger
/// events made from the mouse are dropped. With mouse-as-touch on (the default, so desktop play
/// drives the touch-based code too) the left button also appears in the touch list as a finger.
/// A frame reports at most one press or one release of the pointer and one change of phase per
/// finger; a later change waits for the next frame, so a click inside one frame is not lost.
/// Frame thread only: the window hands it its events, the input system polls it.
class SdlPointerSource final : public IPointerSource {
 public:
  /// Window size in SDL's points and drawable size in pixels (they differ on high-density screens).
  void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
  void SetMouseAsTouch(bool on) { mouseAsTouch_ = on; }

  /// Takes one SDL event; anything but mouse and finger events is ignored.
  void Handle(const SDL_Event& event);
  /// Ends every finger as cancelled and releases the pointer (the window lost focus).
  void CancelAll();

  PointerFrame Poll(long frame) override;
  std::vector<Touch> PollTouches(long frame) override;

  /// A mouse position in window points (y down) as engine pixels (y up).
  static Vector2 MousePoint(int x, int y, int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
  /// A finger position (0..1 of the window, y down) as engine pixels (y up).
  static Vector2 FingerPoint(float x, float y, int drawableWidth, int drawableHeight);

 private:
  enum class Change { Down, Move, Up, Cancel };
  struct PointerChange {
    Change change;
    Vector2 position;
  };
  struct FingerChange {
    std::int64_t finger;  // SDL's finger id, or kMouseFinger
    Change change;
    Vector2 position;
  };
  struct Finger {
    int id;
    Vector2 position;
    Vector2 reported;  // position at the last poll
    TouchPhase phase;
  };
  static constexpr std::int64_t kMouseFinger = INT64_MIN;

  void Pointer(Change change, Vector2 position);
  void FingerEvent(std::int64_t finger, Change change, Vector2 position);
  int FreeFingerId() const;

  int windowWidth_ = 540, windowHeight_ = 960, drawableWidth_ = 540, drawableHeight_ = 960;
  bool mouseAsTouch_ = true;
  std::deque<PointerChange> pointerQueue_;
  std::deque<FingerChange> fingerQueue_;
  // Who drives the primary pointer now: the mouse, a finger, or nobody.
  bool mouseHeld_ = false;
  std::int64_t pointerFinger_ = 0;
  bool fingerHoldsPointer_ = false;
  // The pointer as the game sees it after the last poll.
  bool held_ = false;
  Vector2 position_;
  std::map<std::int64_t, Finger> fingers_;
};

}  // namespace Engine
