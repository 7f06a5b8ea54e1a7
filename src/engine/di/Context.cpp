#include "engine/di/Context.h"

#include "engine/core/Error.h"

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
  startCalled_ = true;
  for (const auto& installer : installers_) container_.Install(*installer);
  OnInstalled();
  container_.Start();
}

void Context::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  OnDisposing();
  container_.Dispose();
}

}  // namespace Engine::Di
