#pragma once
#include <memory>

#include "engine/core/Error.h"
#include "engine/di/Container.h"
#include "engine/di/Deps.h"

namespace QuorlinCommon {

/// Base of object factories that build plain objects through the dependency container. The
/// container is received by the injection operation Inject(Container&), so a derived factory
/// bound in the container gets it on creation. Using the factory before that is an error.
class DiFactory {
 public:
  virtual ~DiFactory() = default;

  /// Injection operation: receives the container and keeps it.
  void Inject(Engine::Di::Container& container) { this->container = &container; }
  /// Has the container fill `obj`'s injected members (its Construct / Constructor).
  template <typename T>
  void Inject(T& obj) {
    Container().Inject(obj);
  }

  using InjectMethods =
      Engine::Di::Methods<static_cast<void (DiFactory::*)(Engine::Di::Container&)>(&DiFactory::Inject)>;

 protected:
  /// A new T made with its parameterless constructor, then filled by the container.
  template <typename T>
  std::unique_ptr<T> CreateInternal() {
    auto obj = std::make_unique<T>();
    Container().Inject(*obj);
    return obj;
  }

  Engine::Di::Container& Container() const {
    if (!container) throw Engine::Error("DiFactory used before the container injected it");
    return *container;
  }

  Engine::Di::Container* container = nullptr;
};

}  // namespace QuorlinCommon
