#pragma once
#include <memory>
#include <vector>

#include "physics/ReferenceScene.h"

namespace Engine {
class Runtime;
class Transform;
}  // namespace Engine

namespace ReferenceScene {

struct EnterCounter;

/// The reference scene as game objects with our colliders and bodies, stepped by the frame
/// loop: each Frame(0.02) runs one fixed tick, in which the runner's component eases its
/// velocity (FixedUpdate) and then the physics module steps and delivers events.
class EngineScene {
 public:
  /// The reference scene; a scaling scene at `scale` with its coin fields beside the path.
  explicit EngineScene(int scale = 1, Field field = Field::InPath);
  ~EngineScene();
  /// One frame, one fixed step.
  void Step();
  Result Finish() const;

 private:
  std::unique_ptr<Engine::Runtime> runtime_;
  std::vector<Engine::Transform*> coins_;
  Engine::Transform* runner_ = nullptr;
  EnterCounter* counter_ = nullptr;
};

}  // namespace ReferenceScene
