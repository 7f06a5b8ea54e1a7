#include "engine/scene/Runtime.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/Assert.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace Engine {

Runtime::Runtime() {
  STICKSTRIDE_ASSERT(!current_, "An Engine::Runtime already exists; only one can run at a time: destroy the first "
                                "before making another");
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
  STICKSTRIDE_ASSERT(current_, "No engine runtime. Create an Engine::Runtime before making game objects.");
  return *current_;
}

}  // namespace Engine
