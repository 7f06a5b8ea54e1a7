#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/PreferenceStore.h"

namespace Engine {

/// The text of the preferences file: one JSON object, a member per key, its kind told by the
/// JSON value (a whole number is an int, a number with a point or an exponent a float, a string
/// a string), keys in sorted order:
///   {
///     "isVibrationEnabledKey": 0,
///     "musicVolume": 0.5
///   }
/// People may edit it by hand, so reading never fails: what cannot be used is left out and said.
class PreferencesFile {
 public:
  /// Larger files are refused unread: a few settings never come near it.
  static constexpr std::size_t MAX_FILE_BYTES = std::size_t{1} << 20;

  /// What a text held.
  struct Contents {
    PreferenceStore::Values values;
    /// Why nothing of the text could be used ("the file is empty", the JSON reader's message,
    /// ...); empty when it was read.
    std::string fault;
    /// Members left out, each as "\"key\" (why)", in the text's order.
    std::vector<std::string> skipped;
  };

  /// Reads a file's text; a member named twice takes its last value.
  static Contents Read(std::string_view text);
  /// The text that holds `values` (floats in their shortest form that reads back the same).
  static std::string Write(const PreferenceStore::Values& values);
};

}  // namespace Engine
