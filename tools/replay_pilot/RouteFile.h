#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tools {

/// How a level is to be run: where the runner should be across the track as it goes, and where
/// to lift the finger and press again (vaults). Read from a small JSON file:
///   {"level": 3, "path": [[0, 0], [20, 1.5], [30, -1]], "presses": [42, 47.5], "quitAfter": 90}
/// `path` holds [z, x] points (x between them is interpolated, held beyond the ends); `level` is
/// the level's number as players count it (1 is the first).
struct Route {
  /// A route is a few lines; anything near this is not one.
  static constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

  int level = 1;
  std::vector<std::pair<float, float>> path{{0.0f, 0.0f}};
  std::vector<float> presses;
  float lookahead = 1.0f;  // metres ahead of the runner at which the path is read
  double quitAfter = 120.0;

  /// Reads and checks a route; a fault is raised as Engine::DataError naming `file` and the place.
  static Route Parse(std::string_view text, const std::string& file);
  /// Parse of the file's text (a regular file or a pipe, at most kMaxFileBytes); a file that
  /// cannot be read so is a DataError too.
  static Route Load(const std::string& file);
  /// The wanted x across the track at `z`.
  float TargetX(float z) const;
};

}  // namespace Tools
