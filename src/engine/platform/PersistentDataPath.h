#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// The folder where the current runtime's game keeps what must survive a restart (saves,
/// preferences). Each runtime has its own settings, so two games in one process can keep
/// their saves apart.
///
/// In order of precedence: the folder given to SetOverride (the program's --data-dir), the
/// environment variable STICKSTRIDE_DATA_DIR (tests and scripts), the per-user folder for the
/// configured organisation and application ($XDG_DATA_HOME/<organisation>/<application>/, else
/// ~/.local/share/..., made when missing: where SDL's desktop programs keep theirs), and as a
/// last resort the working folder. Frame thread only.
class PersistentDataPath {
 public:
  static constexpr const char* ENVIRONMENT_VARIABLE = "STICKSTRIDE_DATA_DIR";

  /// The current persistent data folder (see the precedence above).
  static std::filesystem::path Get();

  /// Uses `folder` from now on on the current runtime; an empty path removes the override.
  static void SetOverride(std::filesystem::path folder);

  /// Names the per-user folder for the current runtime (default "Stickstride" /
  /// "Stickstride").
  static void SetApplicationName(std::string organisation, std::string application);
};

}  // namespace Engine
