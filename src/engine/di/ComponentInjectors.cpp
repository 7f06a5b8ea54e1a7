#include "engine/di/ComponentInjectors.h"

#include <unordered_map>

namespace Engine::Di {

namespace {
std::unordered_map<std::type_index, ComponentInjector>& Table() {
  static std::unordered_map<std::type_index, ComponentInjector> table;
  return table;
}
}  // namespace

void ComponentInjectors::Register(std::type_index type, ComponentInjector injector) { Table()[type] = injector; }

ComponentInjector ComponentInjectors::Find(std::type_index type) {
  auto at = Table().find(type);
  return at == Table().end() ? nullptr : at->second;
}

}  // namespace Engine::Di
