#include "engine/di/ComponentInjectors.h"

#include <mutex>
#include <unordered_map>

namespace Engine::Di {

namespace {
// One table for the process: it maps component types to their injection code, the same for
// every runtime. Runtimes on other threads may register while one looks up, hence the lock.
struct InjectorTable {
  std::mutex mutex;
  std::unordered_map<std::type_index, ComponentInjector> injectors;
};

InjectorTable& Table() {
  static InjectorTable table;
  return table;
}
}  // namespace

void ComponentInjectors::Register(std::type_index type, ComponentInjector injector) {
  InjectorTable& table = Table();
  std::lock_guard lock(table.mutex);
  table.injectors[type] = injector;
}

ComponentInjector ComponentInjectors::Find(std::type_index type) {
  InjectorTable& table = Table();
  std::lock_guard lock(table.mutex);
  auto at = table.injectors.find(type);
  return at == table.injectors.end() ? nullptr : at->second;
}

}  // namespace Engine::Di
