/*
 * Copies the stretches between placeholders and puts the value in each gap, so a value that itself
 * contains "{0}" is not expanded again.
 */
#include "shared/quest/TaskData.h"

namespace QuorlinCommon::Quest {

std::string FormatWithValue(const std::string& format, const std::string& value) {
  static constexpr std::string_view PLACEHOLDER = "{0}";
  std::string text;
  std::size_t from = 0;
  for (std::size_t at = format.find(PLACEHOLDER); at != std::string::npos; at = format.find(PLACEHOLDER, from)) {
    text.append(format, from, at - from).append(value);
    from = at + PLACEHOLDER.size();
  }
  return text.append(format, from, std::string::npos);
}

}  // namespace QuorlinCommon::Quest
