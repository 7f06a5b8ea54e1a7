#pragma once
#include <string>

namespace Engine {

/// Persistent key-value preferences (small settings such as whether vibration is on), as a
/// phone keeps them for a game: each key holds one int, float or string. A getter returns its
/// default when the key is missing or holds another kind of value; a setter replaces whatever
/// the key held. Frame thread only.
class IPreferences {
 public:
  virtual ~IPreferences() = default;
  /// The integer stored under `key`, or `defaultValue` when there is none.
  virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  /// The float stored under `key`, or `defaultValue` when there is none.
  virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
  /// Not-a-number and the infinities are not stored (a warning says so): no file could keep them.
  virtual void SetFloat(const std::string& key, float value) = 0;
  /// The text stored under `key`, or `defaultValue` when there is none.
  virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  /// Forgets `key` (nothing happens when there is none).
  virtual void DeleteKey(const std::string& key) = 0;
};

}  // namespace Engine
