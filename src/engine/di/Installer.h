#pragma once

namespace Engine::Di {

class Container;

/// Adds bindings to a context's container. Installers are plain objects (designer fields are plain
/// public members) so that scene data can make them by type name; a context keeps its installers
/// alive for its whole life, so bindings may refer to their fields by reference.
class Installer {
 public:
  virtual ~Installer() = default;
  /// Called once by the context, in the context's installer order, before the context starts.
  virtual void InstallBindings(Container& container) = 0;
};

}  // namespace Engine::Di
