#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class PointerAction { Down, Move, Up };

/// One change of the primary pointer, at the start of a frame. Pixels, origin bottom left.
struct PointerEvent {
  long frame = 0;
  PointerAction action = PointerAction::Down;
  float x = 0.0f;
  float y = 0.0f;
  bool operator==(const PointerEvent&) const = default;
};

/// The application losing or gaining focus, or being paused or resumed, at the start of a frame.
enum class AppStateKind { Focus, Pause };
struct AppStateEvent {
  long frame = 0;
  AppStateKind kind = AppStateKind::Focus;
  bool value = false;  // has focus / is paused
  bool operator==(const AppStateEvent&) const = default;
};

/// A recorded session's input: the primary pointer and the application's focus and pause:
///   {"version": 1, "screen": {"width": W, "height": H}, "frameRate": 60,
///    "pointer": [[frame, "down", x, y], [frame, "move", x, y], [frame, "up", x, y],
///                [frame, "focus", 0|1], [frame, "pause", 0|1], ...]}
/// Between events the pointer stays where it was, held while down. Frames never go back; a
/// frame holds at most one press or release; presses and releases alternate, starting with a
/// press; positions lie on the screen.
struct ReplayFile {
  static constexpr int kVersion = 1;
  static constexpr int kFrameRate = 60;
  /// An hour of play recorded frame by frame stays far below this.
  static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

  int screenWidth = 540;
  int screenHeight = 960;
  std::vector<PointerEvent> pointer;
  std::vector<AppStateEvent> appState;  // in frame order, as in the file

  /// Reads and checks a replay; faults are raised as DataError naming `file` and the JSON path.
  static ReplayFile Parse(std::string_view text, const std::string& file);
  /// Reads a replay file from disk, or from a pipe; a missing or unreadable file, one that is
  /// neither a regular file nor a pipe, or one larger than kMaxFileBytes is a DataError too.
  static ReplayFile Load(const std::string& path);
  /// The replay in its file format.
  std::string ToJson() const;
};

}  // namespace Engine
