/*
 * Shows and hides a window by switching Root around two animator states. Showing activates Root
 * before the animation starts, while hiding waits for the animation to end before deactivating it.
 * Hide is HideAwaitable with the failure logged instead of returned.
 */
#include "shared/quest/BaseWindow.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "shared/common/SceneObjectExtensions.h"

namespace QuorlinCommon::Quest {

namespace {

// A missing animator gives a failed operation, so callers handle it on the same path as a failed
// animation.
Engine::Async<void> Play(Engine::Animator* animator, const std::string& state) {
  if (!animator) return Engine::Async<void>::Failed("The window " + state + " has no animator");
  return SceneObjectExtensions::PlayAwaitable(*animator, state);
}

}  // namespace

void BaseWindow::Show() {
  if (auto* root = Root.Get()) root->SetActive(true);
  Play(Animator.Get(), "Appear").Then([](const Engine::Async<void>& done) {
    if (done.IsFailed()) Engine::Log::Error("quest", done.ErrorText());
  });
}

void BaseWindow::Hide() {
  HideAwaitable().Then([](const Engine::Async<void>& done) {
    if (done.IsFailed()) Engine::Log::Error("quest", done.ErrorText());
  });
}

Engine::Async<void> BaseWindow::HideAwaitable() {
  Engine::AsyncSource<void> hidden;
  // Captures a copy of the Root handle rather than the window, which may be destroyed before the
  // animation ends.
  Play(Animator.Get(), "Disappear").Then([hidden, root = Root](const Engine::Async<void>& played) mutable {
    if (played.IsFailed()) return hidden.Fail(played.ErrorText());
    if (auto* object = root.Get()) object->SetActive(false);
    hidden.Complete();
  });
  return hidden.operation();
}

}  // namespace QuorlinCommon::Quest
