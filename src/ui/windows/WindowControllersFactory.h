#pragma once
#include <memory>

#include "engine/di/Container.h"
#include "engine/di/Deps.h"

namespace UI::Windows {

/// Makes window controllers through the UI scene's container: constructor arguments from its
/// bindings, then the controller's injection operations (its view, then its Initialize).
class WindowControllersFactory {
 public:
  using Inject = Engine::Di::Deps<Engine::Di::Container&>;
  explicit WindowControllersFactory(Engine::Di::Container& container) : container(container) {}

  template <typename T>
  std::unique_ptr<T> Create() {
    return container.Instantiate<T>();
  }

 private:
  Engine::Di::Container& container;
};

}  // namespace UI::Windows
