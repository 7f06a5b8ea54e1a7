#include "engine/data/ComponentRegistry.h"

#include "engine/data/ResourceStore.h"

namespace Engine {

const ComponentType& ComponentRegistry::Add(std::shared_ptr<const ComponentType> type) {
  auto [it, added] = types_.emplace(type->name(), type);
  if (!added) throw Error("The component type \"" + type->name() + "\" is registered twice");
  return *it->second;
}

std::shared_ptr<const ComponentType> ComponentRegistry::Find(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> out;
  for (const auto& [name, type] : types_) out.push_back(name);
  return out;
}

std::string ComponentRegistry::DisplayName(std::type_index type) const {
  for (const auto& [name, entry] : types_)
    if (entry->type() == type) return name;
  return detail::RecordDisplayName(type);
}

namespace detail {
std::string ComponentDisplayName(ReadContext& context, std::type_index type) {
  return context.store().components().DisplayName(type);
}
}  // namespace detail

}  // namespace Engine
