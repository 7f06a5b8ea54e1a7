/*
 * Builds the text of a data fault from its parts while keeping those parts, so that the fault can
 * be rebuilt with a longer trail as it passes outwards through references.
 */
#include "engine/data/DataError.h"

#include "engine/core/PrintableText.h"

namespace Engine {

// The base class is initialised first, so Compose reads the arguments before they are moved into
// the members.
DataError::DataError(std::string file, std::string path, std::string expected, std::vector<std::string> trail)
    : Error(Compose(file, path, expected, trail)),
      file_(std::move(file)),
      path_(std::move(path)),
      expected_(std::move(expected)),
      trail_(std::move(trail)) {}

// Leaves this error unchanged and appends the new step last, which keeps the trail innermost
// first.
DataError DataError::ReachedFrom(const std::string& file, const std::string& path) const {
  std::vector<std::string> trail = trail_;
  trail.push_back(path.empty() ? file : file + ": " + path);
  return DataError(file_, path_, expected_, std::move(trail));
}

std::string DataError::Compose(const std::string& file, const std::string& path, const std::string& expected,
                               const std::vector<std::string>& trail) {
  std::string text = file + ": ";
  if (!path.empty()) text += path + ": ";
  text += "expected " + expected;
  for (const std::string& step : trail) text += " (reached from " + step + ")";
  return PrintableText::Escape(text);  // keys, values and names may hold any bytes of a damaged file
}

}  // namespace Engine
