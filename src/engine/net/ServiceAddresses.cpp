/*
 * Keeps a map from service name to override address in the current runtime's context, and lets
 * Resolve choose between that address and the configured one.
 */
#include "engine/net/ServiceAddresses.h"

#include <map>

#include "engine/core/RuntimeContext.h"

namespace Engine {
namespace {
// One runtime's overrides.
struct AddressOverrides {
  std::map<std::string, std::string> byName;
};

std::map<std::string, std::string>& Overrides() { return RuntimeContext::Current().Get<AddressOverrides>().byName; }
}  // namespace

void ServiceAddresses::SetOverride(const std::string& name, std::string address) {
  if (address.empty())
    Overrides().erase(name);
  else
    Overrides()[name] = std::move(address);
}

// Returns a copy, so a later SetOverride does not change an address already handed out.
std::optional<std::string> ServiceAddresses::Override(const std::string& name) {
  const auto& overrides = Overrides();
  auto found = overrides.find(name);
  if (found == overrides.end()) return std::nullopt;
  return found->second;
}

std::string ServiceAddresses::Resolve(const std::string& name, const std::string& configured) {
  return Override(name).value_or(configured);
}

}  // namespace Engine
