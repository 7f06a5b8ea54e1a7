#pragma once
#include <optional>
#include <string>

namespace Engine {

/// Addresses of outside services given to the current runtime from outside the designer data
/// (the program's --remote-config, later --geolocation and --collector), by the service's name
/// ("remote-config"). A service that has an override uses it instead of the address its
/// settings give. Each runtime keeps its own. Frame thread only.
class ServiceAddresses {
 public:
  /// Uses `address` for the service `name` from now on; an empty address removes the override.
  static void SetOverride(const std::string& name, std::string address);
  /// The override for `name`, or nothing.
  static std::optional<std::string> Override(const std::string& name);
  /// The override for `name` when there is one, otherwise `configured`.
  static std::string Resolve(const std::string& name, const std::string& configured);
};

}  // namespace Engine
