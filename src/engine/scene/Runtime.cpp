#include "engine/scene/Runtime.h"

#include "engine/core/Error.h"
#include "engine/scene/Scene.h"

namespace Engine {

Runtime::Runtime() : context_(std::make_unique<RuntimeContext>()) {
  context_->SetOwner(this);
  scenes_ = std::make_unique<SceneManager>(*context_);
  loop_ = std::make_unique<FrameLoop>(*scenes_, *context_);
}

Runtime::~Runtime() {
  RuntimeContext::Scope scope(*context_);  // teardown reaches this runtime's state
  context_->StopDelays();  // no worker runs an action into objects being destroyed
  scenes_.reset();         // components may still reach modules while they are destroyed
  context_->DestroyStates();
  loop_.reset();
  context_->SetOwner(nullptr);
}

Runtime& Runtime::Current() {
  void* owner = RuntimeContext::Current().owner();  // throws when nothing is current
  if (!owner)
    throw Error("No engine runtime: the current engine context has no Engine::Runtime; create one to use scenes and modules");
  return *static_cast<Runtime*>(owner);
}

bool Runtime::HasCurrent() {
  RuntimeContext* context = RuntimeContext::TryCurrent();
  return context && context->owner();
}

}  // namespace Engine
