/*
 * Keeps preferences in a map from key to a variant of int, float or string. The typed getters
 * share one lookup; the setters go through one store step, which, like deletion, calls OnChanged
 * only when the map really changed.
 */
#include "engine/platform/PreferenceStore.h"

#include <cmath>

#include "engine/core/Log.h"

namespace Engine {

template <typename T>
T PreferenceStore::Get(const std::string& key, T defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // A value of another kind counts as absent: after SetInt("a", 1), GetFloat("a", 5) returns 5,
  // not 1.
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : defaultValue;
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const { return Get(key, defaultValue); }

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const { return Get(key, defaultValue); }

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
  return Get(key, defaultValue);
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
  if (!std::isfinite(value)) {
    Log::Warning("preferences", "The preference \"" + key + "\" is not set: " + std::to_string(value) +
                                    " is not a finite number, and the preferences file keeps only those");
    return;
  }
  Store(key, value);
}

void PreferenceStore::DeleteKey(const std::string& key) {
  if (values_.erase(key) != 0) OnChanged();
}

void PreferenceStore::Store(const std::string& key, Value value) {
  // The value is passed as a copy, so it is still whole for the comparison and move below.
  auto [it, added] = values_.try_emplace(key, value);
  if (!added) {
    if (it->second == value) return;
    it->second = std::move(value);
  }
  OnChanged();
}

}  // namespace Engine
