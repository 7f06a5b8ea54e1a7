#include "engine/data/InstallerRegistry.h"

#include "engine/core/Error.h"

namespace Engine {

const InstallerType& InstallerRegistry::Add(std::shared_ptr<const InstallerType> type) {
  auto [it, added] = types_.emplace(type->name(), type);
  if (!added) throw Error("The installer type \"" + type->name() + "\" is registered twice");
  return *it->second;
}

std::shared_ptr<const InstallerType> InstallerRegistry::Find(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second;
}

std::vector<std::string> InstallerRegistry::Names() const {
  std::vector<std::string> out;
  for (const auto& [name, type] : types_) out.push_back(name);
  return out;
}

}  // namespace Engine
