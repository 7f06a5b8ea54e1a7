#pragma once
#include <filesystem>

#include "engine/data/IAssetFiles.h"

namespace Engine {

/// Designer files in a folder on disk (the assets folder).
class DirectoryAssetFiles final : public IAssetFiles {
 public:
  /// Files larger than this are refused: no designer file comes near it.
  static constexpr std::uintmax_t kMaxFileSize = 64u << 20;

  explicit DirectoryAssetFiles(std::filesystem::path root) : root_(std::move(root)) {}

  std::optional<std::string> Read(const std::string& relative) const override;
  std::string Describe() const override { return root_.string(); }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

}  // namespace Engine
