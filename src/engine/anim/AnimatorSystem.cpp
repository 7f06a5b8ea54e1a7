/*
 * Steps the joined animators once a frame from a hook on the runtime's loop, which the constructor
 * adds and the destructor removes. The list holds bare pointers, so an animator must be removed
 * before it is destroyed. Step, Add and Remove work on the same list, and stepping_ keeps its
 * positions fixed while Step walks them.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"

namespace Engine {

AnimatorSystem::AnimatorSystem(Runtime& runtime)
    : runtime_(runtime), hook_(runtime.loop().AddHook(FramePhase::Update, kUpdateOrder, [this] { Step(); })) {}

AnimatorSystem::~AnimatorSystem() { runtime_.loop().RemoveHook(hook_); }

void AnimatorSystem::Add(Animator& animator) {
  if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) animators_.push_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
  auto it = std::find(animators_.begin(), animators_.end(), &animator);
  if (it == animators_.end()) return;
  // Erasing during a step would shift later entries under Step's index and skip one, so the slot
  // is blanked and swept afterwards.
  if (stepping_)
    *it = nullptr;
  else
    animators_.erase(it);
}

std::size_t AnimatorSystem::count() const {
  return static_cast<std::size_t>(std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; }));
}

void AnimatorSystem::Step() {
  stepping_ = true;
  const std::size_t joined = animators_.size();  // animators added by a receiver start next frame
  // Indexed rather than iterated, since an Add from a receiver can reallocate the vector.
  for (std::size_t i = 0; i < joined; ++i) {
    Animator* animator = animators_[i];
    if (!animator) continue;
    float delta =
        animator->updateMode() == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    try {
      animator->Advance(delta);
    } catch (const std::exception& e) {
      Log::Error("anim", std::string(e.what()) + " (in the animator of " + animator->name() + ")");
    }
  }
  stepping_ = false;
  std::erase(animators_, nullptr);
}

}  // namespace Engine
