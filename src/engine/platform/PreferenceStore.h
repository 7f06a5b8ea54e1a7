#pragma once
#include <map>
#include <string>
#include <variant>

#include "engine/platform/IPreferences.h"

namespace Engine {

/// Preferences held as typed values in memory; what a change leads to (nothing, or a write to
/// a file) is up to the class that derives from it. Frame thread only.
class PreferenceStore : public IPreferences {
 public:
  using Value = std::variant<int, float, std::string>;
  /// Sorted by key, so whatever lists them does so in the same order every run.
  using Values = std::map<std::string, Value>;

  int GetInt(const std::string& key, int defaultValue = 0) const override;
  void SetInt(const std::string& key, int value) override { Store(key, value); }
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
  void SetFloat(const std::string& key, float value) override;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
  void SetString(const std::string& key, const std::string& value) override { Store(key, value); }
  bool HasKey(const std::string& key) const override { return values_.count(key) != 0; }
  void DeleteKey(const std::string& key) override;

  const Values& values() const { return values_; }

 protected:
  /// Called after every change of the values; a Set that stores the value already there, or a
  /// DeleteKey of a missing key, changes nothing and does not call it.
  virtual void OnChanged() {}
  /// Takes `values` as they are, without calling OnChanged (a store loading its file).
  void Replace(Values values) { values_ = std::move(values); }

 private:
  template <typename T>
  T Get(const std::string& key, T defaultValue) const;
  void Store(const std::string& key, Value value);

  Values values_;
};

}  // namespace Engine
