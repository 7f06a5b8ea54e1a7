#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Debug is what nobody asked to see (a desktop stand-in for a phone's buzz): off unless the
/// program is asked for it (--verbose, or STICKSTRIDE_LOG=debug).
enum class LogLevel { Debug, Info, Warning, Error };

/// The short name of the area a message comes from ("physics", "save", "player"), given apart
/// from the text so that a sink can print or filter it. Made only from a string literal of 1 to
/// 12 lower-case letters, checked when compiling, so a message text cannot pass for a tag.
class LogTag {
 public:
  template <std::size_t N>
  consteval LogTag(const char (&name)[N]) : name_(name, N - 1) {
    if (N < 2 || N > 13) throw "a log tag has 1 to 12 letters";
    for (char c : name_)
      if (c < 'a' || c > 'z') throw "a log tag is lower-case letters only";
  }
  constexpr std::string_view name() const { return name_; }

 private:
  std::string_view name_;
};

/// The engine's log with four levels. Each message carries its area's tag; messages go to a
/// replaceable sink (stderr by default, as "[warning] [save] text"), so tests can capture and
/// assert on them. Safe to call from any thread.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view tag, std::string_view text)>;

  static void Debug(LogTag tag, std::string_view text) { Write(LogLevel::Debug, tag, text); }
  static void Info(LogTag tag, std::string_view text) { Write(LogLevel::Info, tag, text); }
  static void Warning(LogTag tag, std::string_view text) { Write(LogLevel::Warning, tag, text); }
  static void Error(LogTag tag, std::string_view text) { Write(LogLevel::Error, tag, text); }
  static void Write(LogLevel level, LogTag tag, std::string_view text);

  /// Replaces the sink and returns the previous one; an empty sink restores the default.
  static Sink SetSink(Sink sink);
  /// Messages below this level are dropped. The default is Info, or the level the variable
  /// STICKSTRIDE_LOG names ("debug", "info", "warning", "error") when the program starts.
  static void SetMinimumLevel(LogLevel level);
  static LogLevel MinimumLevel();
  /// The level a name such as "debug" or "warning" stands for; nothing for an unknown name.
  static std::optional<LogLevel> LevelNamed(std::string_view name);
  static constexpr const char* ENVIRONMENT_VARIABLE = "STICKSTRIDE_LOG";
};

/// Captures everything logged while it lives, Debug lines too (tests).
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
    std::string tag;
  };
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Line> Lines() const;
  /// True when some line at `level` contains `fragment` in its text.
  bool Contains(LogLevel level, std::string_view fragment) const;
  int Count(LogLevel level) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
  Log::Sink previous_;
  LogLevel previousLevel_;
};

}  // namespace Engine
