/*
 * Looks up an integer without inserting the key when it is absent.
 */
#include "engine/platform/MemoryPreferences.h"

namespace Engine {

int MemoryPreferences::GetInt(const std::string& key, int defaultValue) const {
  auto it = ints_.find(key);
  return it == ints_.end() ? defaultValue : it->second;
}

}  // namespace Engine
