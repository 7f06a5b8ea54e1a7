#include "engine/scene/Runtime.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace Engine {

Runtime::Runtime() {
  if (current_) throw Error("An Engine::Runtime already exists; only one can run at a time");
  current_ = this;
  Time::Reset();
  scenes_ = std::make_unique<SceneManager>();
  loop_ = std::make_unique<FrameLoop>(*scenes_);
}

Runtime::~Runtime() {
  scenes_.reset();  // components may still reach modules while they are destroyed
  while (!modules_.empty()) modules_.pop_back();
  loop_.reset();
  Dispatcher::Main().Clear();
  current_ = nullptr;
}

Runtime& Runtime::Current() {
  if (!current_) throw Error("No engine runtime. Create an Engine::Runtime before making game objects.");
  return *current_;
}

}  // namespace Engine
