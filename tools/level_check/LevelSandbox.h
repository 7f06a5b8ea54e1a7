#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace Tools {

/// A scratch copy of the game's assets folder in which a level file under check is one of the
/// game's levels, so the real game builds and plays it: the file replaces the listed level of
/// its name, or joins the end of the level list. Each run gets a save folder of its own beside
/// it. Removed with everything in it when it goes.
class LevelSandbox {
 public:
  /// Copies `assets` and puts `level` in; a std::runtime_error when a file cannot be read or
  /// written, or the level's name is taken by a template (which the game would load instead).
  LevelSandbox(const std::filesystem::path& assets, const std::filesystem::path& level);
  ~LevelSandbox();
  LevelSandbox(const LevelSandbox&) = delete;
  LevelSandbox& operator=(const LevelSandbox&) = delete;

  const std::filesystem::path& assets() const { return assets_; }
  /// The level's index in the list (0 is the first level).
  int levelIndex() const { return index_; }
  int levelCount() const { return count_; }
  /// The level's resource path ("Level3").
  const std::string& levelName() const { return name_; }
  /// The level's number as players count it when the original list had it, else the number in
  /// its file name ("Level12" → 12); what its replays are named by.
  std::optional<int> replayNumber() const { return replayNumber_; }
  /// An empty save folder for the next run.
  std::filesystem::path NewSaves();

 private:
  std::filesystem::path root_;
  std::filesystem::path assets_;
  std::string name_;
  int index_ = 0;
  int count_ = 0;
  std::optional<int> replayNumber_;
  int runs_ = 0;
};

}  // namespace Tools
