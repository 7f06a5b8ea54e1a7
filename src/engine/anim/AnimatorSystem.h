#pragma once
#include <cstddef>
#include <vector>

#include "engine/scene/FrameLoop.h"

namespace Engine {

class Animator;
class Runtime;

/// The runtime module that steps animators: one Update-phase hook at kUpdateOrder, after the
/// components' Update and the container's per-frame ticks (order 0 and up), before the fixed
/// steps, LateUpdate and drawing. Animators join while active and enabled.
///
/// Each animator steps by the frame's game delta (or the unscaled delta, by its update mode).
/// An error raised during one animator's step (by an event receiver) is logged with the
/// object's name and the others still step.
class AnimatorSystem {
 public:
  static constexpr int kUpdateOrder = 1000;

  explicit AnimatorSystem(Runtime& runtime);
  ~AnimatorSystem();
  AnimatorSystem(const AnimatorSystem&) = delete;
  AnimatorSystem& operator=(const AnimatorSystem&) = delete;

  /// Called by Animator on enable / disable; safe during a step (one added then waits a frame).
  void Add(Animator& animator);
  void Remove(Animator& animator);
  /// Steps every joined animator once (the frame hook).
  void Step();
  std::size_t count() const;

 private:
  Runtime& runtime_;
  FrameLoop::HookId hook_;
  std::vector<Animator*> animators_;  // null entries: removed during a step, dropped after it
  bool stepping_ = false;
};

}  // namespace Engine
