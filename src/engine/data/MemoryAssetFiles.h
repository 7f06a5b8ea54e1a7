#pragma once
#include <map>
#include <string>

#include "engine/core/Error.h"
#include "engine/core/OutsideFile.h"
#include "engine/data/IAssetFiles.h"

namespace Engine {

/// Designer files held in memory, by relative path (tests, fuzzing, tools).
class MemoryAssetFiles final : public IAssetFiles {
 public:
  /// Adds or replaces the file at `relative` ("templates/Coin.json").
  void Set(const std::string& relative, std::string text) { files_[relative] = std::move(text); }
  void Remove(const std::string& relative) { files_.erase(relative); }

  std::optional<std::string> ReadAtMost(const std::string& relative, std::size_t maxBytes) const override {
    auto it = files_.find(relative);
    if (it == files_.end()) return std::nullopt;
    if (it->second.size() > maxBytes)
      throw Error("Cannot read the designer file " + relative + ": it is larger than " + OutsideFile::Size(maxBytes));
    return it->second;
  }
  bool Exists(const std::string& relative) const override { return files_.count(relative) != 0; }
  std::string Describe() const override { return "memory"; }

 private:
  std::map<std::string, std::string> files_;
};

}  // namespace Engine
