#pragma once
#include <string>

namespace Engine {

/// Implemented by components that expose named operations to animation events, e.g.
///
///   bool OnAnimationEvent(const std::string& name) override {
///     if (name != "OnJumpStickEnd") return false;
///     OnJumpStickEnd();
///     return true;
///   }
///
/// Called by the Animator on the same game object, on the frame thread, during the animator's
/// step (see AnimatorSystem), once for each event a pass of the playing clip crosses. Every
/// enabled receiver on the object hears the event; return true when `name` is one of yours.
/// A receiver may set parameters, Play another state or destroy objects; an Engine::Error it
/// raises is logged and ends that animator's step.
class IAnimationEventReceiver {
 public:
  virtual ~IAnimationEventReceiver() = default;
  virtual bool OnAnimationEvent(const std::string& name) = 0;
};

}  // namespace Engine
