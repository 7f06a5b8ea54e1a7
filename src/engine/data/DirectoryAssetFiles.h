#pragma once
#include <filesystem>

#include "engine/data/IAssetFiles.h"

namespace Engine {

/// Designer files in a folder on disk (the assets folder).
class DirectoryAssetFiles final : public IAssetFiles {
 public:
  explicit DirectoryAssetFiles(std::filesystem::path root) : root_(std::move(root)) {}

  std::optional<std::string> ReadAtMost(const std::string& relative, std::size_t maxBytes) const override;
  bool Exists(const std::string& relative) const override;
  std::string Describe() const override { return root_.string(); }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

}  // namespace Engine
