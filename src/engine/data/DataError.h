#pragma once
#include <string>
#include <vector>

#include "engine/core/Error.h"

namespace Engine {

/// A fault in designer data: which file, where in it (a JSON pointer such as
/// "/children/2/components/0/fields/speed"; empty for the whole document or when the place is
/// unknown) and what was expected there. Its text reads
/// "templates/Player.json: /children/2/components/0/fields/speed: expected a number", followed by
/// the chain of references that led to the file, if any. Bytes that are not printable UTF-8
/// appear in the text as "\xNN" (the parts keep them as they were).
class DataError : public Error {
 public:
  DataError(std::string file, std::string path, std::string expected, std::vector<std::string> trail = {});

  const std::string& file() const { return file_; }
  const std::string& path() const { return path_; }
  const std::string& expected() const { return expected_; }
  /// The references that led here, innermost first ("levels/Level1.json: /children/3/template").
  const std::vector<std::string>& trail() const { return trail_; }

  /// The same fault, reached through a reference written at `file`: `path`.
  DataError ReachedFrom(const std::string& file, const std::string& path) const;

 private:
  static std::string Compose(const std::string& file, const std::string& path, const std::string& expected,
                             const std::vector<std::string>& trail);

  std::string file_;
  std::string path_;
  std::string expected_;
  std::vector<std::string> trail_;
};

}  // namespace Engine
