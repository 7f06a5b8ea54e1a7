#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace Core::Lifecycle {

/// The device class, worked out once from the operating system's description the first time it
/// is asked for: an Android device below API level 27 is weak. A description it cannot read
/// (a desktop's, a phone that words it otherwise) counts as not weak. Frame thread only.
class IsDeviceWeakChecker {
 public:
  /// The lowest Android API level that is not weak.
  static constexpr std::int32_t MIN_STRONG_API_LEVEL = 27;

  static bool IsDeviceWeak();
  /// The API level read from the description, 0 when it could not be read.
  static std::int32_t androidAPILevel();

  /// The Android API level in `description`: the whole number in the (at most) three characters
  /// after its first "-", spaces around it accepted ("API-26 ", "API-3 "). Nothing when there is
  /// no "-" or those characters are not such a number ("6.1.0-18-amd64").
  static std::optional<std::int32_t> ReadAndroidApiLevel(std::string_view description);

  /// Forgets the class worked out, so the next question works it out again from the current
  /// description (tests only: on a device the answer never changes).
  static void ResetForTests();
};

}  // namespace Core::Lifecycle
