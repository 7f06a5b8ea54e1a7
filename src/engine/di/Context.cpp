/*
 * Drives one context's life around its container: installers are collected first, Start runs them
 * in the order added and starts the container, and frame loop hooks then drive its tick lists.
 * Dispose undoes this once.
 */
#include "engine/di/Context.h"

#include "engine/core/Error.h"
#include "engine/scene/Runtime.h"

namespace Engine::Di {

Context::Context(Context* parent)
    : parent_(parent), container_(parent ? &parent->GetContainer() : nullptr) {}

// Derived contexts call Dispose in their own destructors so that OnDisposing still reaches them.
Context::~Context() { Dispose(); }

Installer& Context::AddInstaller(std::unique_ptr<Installer> installer) {
  if (!installer) throw Error("AddInstaller was given nothing");
  if (startCalled_) throw Error("Cannot add an installer: the context has already started");
  installers_.push_back(std::move(installer));
  return *installers_.back();
}

void Context::Start() {
  if (startCalled_) throw Error("The context was started twice");
  // Set before the installers run, so one that calls AddInstaller gets an error instead of growing
  // installers_ during the loop.
  startCalled_ = true;
  for (const auto& installer : installers_) container_.Install(*installer);
  OnInstalled();
  container_.Start();
  // A loop already chosen through TickWith is kept.
  if (!loop_ && Runtime::HasCurrent()) TickWith(Runtime::Current().loop());
}

void Context::TickWith(FrameLoop& loop) {
  if (loop_) throw Error("The context already ticks with a frame loop");
  loop_ = &loop;
  TickLists& ticks = container_.Ticks();
  hooks_.push_back(loop.AddHook(FramePhase::Update, 0, [&ticks] { ticks.Tick(); }));
  hooks_.push_back(loop.AddHook(FramePhase::FixedUpdate, 0, [&ticks] { ticks.FixedTick(); }));
  hooks_.push_back(loop.AddHook(FramePhase::LateUpdate, 0, [&ticks] { ticks.LateTick(); }));
}

void Context::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  OnDisposing();
  // The hooks refer to tick lists owned by container_, so they must go before it does. loop_ is
  // set whenever hooks_ has entries.
  for (FrameLoop::HookId hook : hooks_) loop_->RemoveHook(hook);
  hooks_.clear();
  container_.Dispose();
}

}  // namespace Engine::Di
