/*
 * Turns SDL's mouse and finger events into queued changes and gives them out one poll at a time.
 * Handle converts positions to engine pixels on arrival and appends to two independent queues, one
 * for the primary pointer and one for touches. Poll and PollTouches drain their own queue until a
 * change would hide an earlier press or release, then leave the rest for the next call. mouseHeld_
 * and fingerHoldsPointer_ follow the incoming events, while held_, position_ and fingers_ follow
 * the polls and may lag behind.
 */
#include "engine/window/SdlPointerSource.h"

#include <SDL_touch.h>

#include <algorithm>

namespace Engine {

namespace {
std::int64_t FingerKey(const SDL_TouchFingerEvent& e) {
  // Finger ids are only unique per touch device.
  return static_cast<std::int64_t>(e.touchId) * 1000003 + static_cast<std::int64_t>(e.fingerId);
}
}  // namespace

// Sizes below 1 become 1. Changes already queued keep the pixel positions worked out with the old
// sizes.
void SdlPointerSource::SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
  windowWidth_ = std::max(windowWidth, 1);
  windowHeight_ = std::max(windowHeight, 1);
  drawableWidth_ = std::max(drawableWidth, 1);
  drawableHeight_ = std::max(drawableHeight, 1);
}

// With a 400x800 window and a 600x1200 drawable both scales are 1.5, so the point (100, 200)
// becomes (150, 1200 - 300) = (150, 900).
Vector2 SdlPointerSource::MousePoint(int x, int y, int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
  const float sx = static_cast<float>(drawableWidth) / static_cast<float>(std::max(windowWidth, 1));
  const float sy = static_cast<float>(drawableHeight) / static_cast<float>(std::max(windowHeight, 1));
  return {static_cast<float>(x) * sx, static_cast<float>(drawableHeight) - static_cast<float>(y) * sy};
}

// On a 1000x2000 drawable, (0.25, 0.25) becomes (250, 1500).
Vector2 SdlPointerSource::FingerPoint(float x, float y, int drawableWidth, int drawableHeight) {
  return {x * static_cast<float>(drawableWidth), (1.0f - y) * static_cast<float>(drawableHeight)};
}

void SdlPointerSource::Pointer(Change change, Vector2 position) { pointerQueue_.push_back({change, position}); }

void SdlPointerSource::FingerEvent(std::int64_t finger, Change change, Vector2 position) {
  fingerQueue_.push_back({finger, change, position});
}

void SdlPointerSource::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& b = event.button;
      if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
      Vector2 p = MousePoint(b.x, b.y, windowWidth_, windowHeight_, drawableWidth_, drawableHeight_);
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (down == mouseHeld_) return;  // a press we already have, or a release of a press we never saw
      mouseHeld_ = down;
      // While a finger holds the pointer, a mouse press reaches only the touch list.
      if (!fingerHoldsPointer_) Pointer(down ? Change::Down : Change::Up, p);
      if (mouseAsTouch_) FingerEvent(kMouseFinger, down ? Change::Down : Change::Up, p);
      return;
    }
    case SDL_MOUSEMOTION: {
      const SDL_MouseMotionEvent& m = event.motion;
      if (m.which == SDL_TOUCH_MOUSEID) return;
      Vector2 p = MousePoint(m.x, m.y, windowWidth_, windowHeight_, drawableWidth_, drawableHeight_);
      if (!fingerHoldsPointer_) Pointer(Change::Move, p);
      if (mouseHeld_ && mouseAsTouch_) FingerEvent(kMouseFinger, Change::Move, p);
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& f = event.tfinger;
      if (f.touchId == SDL_MOUSE_TOUCHID) return;
      const std::int64_t key = FingerKey(f);
      Vector2 p = FingerPoint(f.x, f.y, drawableWidth_, drawableHeight_);
      if (event.type == SDL_FINGERDOWN) {
        FingerEvent(key, Change::Down, p);
        // Only a landing finger can claim the pointer. One that lands while it is taken does not
        // inherit it later.
        if (!mouseHeld_ && !fingerHoldsPointer_) {
          fingerHoldsPointer_ = true;
          pointerFinger_ = key;
          Pointer(Change::Down, p);
        }
      } else if (event.type == SDL_FINGERMOTION) {
        FingerEvent(key, Change::Move, p);
        if (fingerHoldsPointer_ && key == pointerFinger_) Pointer(Change::Move, p);
      } else {
        FingerEvent(key, Change::Up, p);
        if (fingerHoldsPointer_ && key == pointerFinger_) {
          fingerHoldsPointer_ = false;
          Pointer(Change::Up, p);
        }
      }
      return;
    }
    default: return;
  }
}

void SdlPointerSource::CancelAll() {
  // This must be tested before the flags are cleared. Once they are, the real mouse release
  // arriving later is ignored as one without a press.
  if (mouseHeld_ || fingerHoldsPointer_) Pointer(Change::Up, position_);
  mouseHeld_ = false;
  fingerHoldsPointer_ = false;
  // The finger number is a filler, as a Cancel applies to every finger.
  fingerQueue_.push_back({0, Change::Cancel, {}});
}

PointerFrame SdlPointerSource::Poll(long) {
  PointerFrame out;
  bool changed = false;
  while (!pointerQueue_.empty()) {
    const PointerChange& c = pointerQueue_.front();
    if (c.change != Change::Move) {
      const bool down = c.change == Change::Down;
      // A repeated state only moves the pointer. If the mouse goes down while a finger holds the
      // pointer and is released after it, a second Up arrives here with held_ already false.
      if (down != held_) {
        if (changed) break;  // the second press or release of this frame waits for the next
        changed = true;
        held_ = down;
        (down ? out.wentDown : out.wentUp) = true;
      }
    }
    position_ = c.position;
    pointerQueue_.pop_front();
  }
  out.held = held_;
  out.position = position_;
  return out;
}

// Gives the lowest free number. A finger that ended in this poll still occupies its number: with 0
// and 1 in use and 0 just lifted, a new finger gets 2, or 0 one poll later.
int SdlPointerSource::FreeFingerId() const {
  for (int id = 0;; ++id) {
    bool used = false;
    for (const auto& [key, f] : fingers_) used = used || f.id == id;
    if (!used) return id;
  }
}

std::vector<Touch> SdlPointerSource::PollTouches(long) {
  // Fingers that ended last frame are gone; the others start the frame stationary.
  for (auto it = fingers_.begin(); it != fingers_.end();) {
    if (it->second.phase == TouchPhase::Ended || it->second.phase == TouchPhase::Canceled) {
      it = fingers_.erase(it);
      continue;
    }
    it->second.phase = TouchPhase::Stationary;
    ++it;
  }
  std::map<std::int64_t, bool> phaseChanged;
  while (!fingerQueue_.empty()) {
    const FingerChange& c = fingerQueue_.front();
    if (c.change == Change::Cancel) {
      // A cancel waits for the next poll if a finger began or ended in this one, so that phase is
      // still reported.
      bool any = false;
      for (const auto& [key, changedNow] : phaseChanged) any = any || changedNow;
      if (any) break;
      for (auto& [key, f] : fingers_) f.phase = TouchPhase::Canceled;
      fingerQueue_.pop_front();
      // Later changes must wait until the next poll has erased the cancelled fingers, or a new
      // Down with the same key would be dropped as a duplicate.
      break;
    }
    auto it = fingers_.find(c.finger);
    if (c.change == Change::Move) {
      if (it != fingers_.end()) {
        it->second.position = c.position;
        // Began is kept, so a finger that lands and moves within one poll is still reported as
        // new.
        if (it->second.phase == TouchPhase::Stationary) it->second.phase = TouchPhase::Moved;
      }
      fingerQueue_.pop_front();
      continue;
    }
    if (phaseChanged[c.finger]) break;  // this finger already began or ended in this frame
    if (c.change == Change::Down && it == fingers_.end()) {
      // The number is taken before the finger is added, which would otherwise count as using 0.
      fingers_.emplace(c.finger, Finger{FreeFingerId(), c.position, c.position, TouchPhase::Began});
      phaseChanged[c.finger] = true;
    } else if (c.change == Change::Up && it != fingers_.end()) {
      it->second.position = c.position;
      it->second.phase = TouchPhase::Ended;
      phaseChanged[c.finger] = true;
    }
    fingerQueue_.pop_front();
  }
  std::vector<Touch> out;
  for (auto& [key, f] : fingers_) {
    // The last value is the movement since the previous poll, or since landing for a new finger:
    // down at (10, 10) and moved to (13, 10) gives Began with (3, 0).
    out.push_back({f.id, f.phase, f.position, f.position - f.reported});
    f.reported = f.position;
  }
  // The map is ordered by key, so sorting gives callers the order of the small finger numbers.
  std::sort(out.begin(), out.end(), [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
  return out;
}

}  // namespace Engine
