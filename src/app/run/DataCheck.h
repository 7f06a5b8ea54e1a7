#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Engine {
class ResourceStore;
}

namespace App {

/// Reads, all at once, every designer file the game can reach, the way runs read them over
/// time: the project context, the scenes in scenes/ (with everything they name) and every level
/// of the level list, which a run reads only when it builds that level, and every sound the sound
/// settings name. It cannot catch what only
/// building a level shows (a spawn point that does not stand on the ground, say).
class DataCheck {
 public:
  /// Reads the designer data under `assetsRoot` (frame thread; it makes no scene).
  explicit DataCheck(const std::filesystem::path& assetsRoot);

  /// One text per file at fault: the file, the JSON path, what was expected there and what led
  /// to it. Empty when everything reads.
  const std::vector<std::string>& faults() const { return faults_; }
  /// The levels of the list that were read.
  int levelsRead() const { return levelsRead_; }

 private:
  void Read(const std::string& what, const std::function<void()>& read);
  void Fault(const std::string& text);
  /// Raises an Engine::Error naming the settings and the file when `file` is no sound the game plays.
  static void CheckSound(const Engine::ResourceStore& store, const std::string& file);

  std::vector<std::string> faults_;
  int levelsRead_ = 0;
};

}  // namespace App
