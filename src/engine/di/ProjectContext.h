#pragma once
#include "engine/di/Context.h"

namespace Engine::Di {

/// The context that lives for the whole run; every scene context sees its bindings.
class ProjectContext final : public Context {
 public:
  ProjectContext() : Context(nullptr) {}
};

}  // namespace Engine::Di
