#pragma once
#include <optional>
#include <string>

namespace Engine {

/// Where the resource store reads designer files from: a folder on disk, or texts held in
/// memory (tests, fuzzing). Paths are relative and use "/" ("settings/PlayerSettings.json").
class IAssetFiles {
 public:
  virtual ~IAssetFiles() = default;
  /// The text of the file at `relative`, or nullopt when there is no such file. An Error when the
  /// file exists but cannot be read.
  virtual std::optional<std::string> Read(const std::string& relative) const = 0;
  /// Where the files come from, for messages ("/opt/stickstride/assets").
  virtual std::string Describe() const = 0;
};

}  // namespace Engine
