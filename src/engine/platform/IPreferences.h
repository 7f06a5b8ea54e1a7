#pragma once
#include <string>

namespace Engine {

/// Persistent key-value preferences (small settings such as whether vibration is on). Frame
/// thread only.
class IPreferences {
 public:
  virtual ~IPreferences() = default;
  /// The integer stored under `key`, or `defaultValue` when there is none.
  virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual bool HasKey(const std::string& key) const = 0;
};

}  // namespace Engine
