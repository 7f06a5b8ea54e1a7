#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace Engine {

/// Where the resource store reads designer files from: a folder on disk, or texts held in
/// memory (tests, fuzzing). Paths are relative and use "/" ("settings/PlayerSettings.json").
class IAssetFiles {
 public:
  /// The most any designer file may hold (fonts and pictures are the large ones).
  static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

  virtual ~IAssetFiles() = default;
  /// The text of the file at `relative`, or nullopt when there is no such file. An Error when the
  /// file exists but cannot be read, is not a regular file or holds more than `maxBytes`
  /// ("... is larger than 4 MiB"); reading stops at the limit.
  virtual std::optional<std::string> ReadAtMost(const std::string& relative, std::size_t maxBytes) const = 0;
  /// True when there is a file at `relative`; it is not read (the folder on disk only looks).
  virtual bool Exists(const std::string& relative) const { return ReadAtMost(relative, kMaxFileBytes).has_value(); }
  /// ReadAtMost with the limit of every designer file.
  std::optional<std::string> Read(const std::string& relative) const { return ReadAtMost(relative, kMaxFileBytes); }
  /// Where the files come from, for messages ("/opt/stickstride/assets").
  virtual std::string Describe() const = 0;
};

}  // namespace Engine
