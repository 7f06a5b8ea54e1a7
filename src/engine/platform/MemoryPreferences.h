#pragma once
#include <map>
#include <string>

#include "engine/platform/IPreferences.h"

namespace Engine {

/// Preferences kept in memory only (tests, and until a file-backed store is bound).
class MemoryPreferences final : public IPreferences {
 public:
  int GetInt(const std::string& key, int defaultValue = 0) const override;
  void SetInt(const std::string& key, int value) override { ints_[key] = value; }
  bool HasKey(const std::string& key) const override { return ints_.count(key) != 0; }

 private:
  std::map<std::string, int> ints_;
};

}  // namespace Engine
