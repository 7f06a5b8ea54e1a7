#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

/// The engine's log with three levels. Messages go to a replaceable sink (stderr by default),
/// so tests can capture and assert on them. Safe to call from any thread.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  /// Replaces the sink and returns the previous one; an empty sink restores the default.
  static Sink SetSink(Sink sink);
  /// Messages below this level are dropped (Info by default).
  static void SetMinimumLevel(LogLevel level);
};

/// Captures everything logged while it lives (tests).
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Line> Lines() const;
  /// True when some line at `level` contains `fragment`.
  bool Contains(LogLevel level, std::string_view fragment) const;
  int Count(LogLevel level) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
  Log::Sink previous_;
};

}  // namespace Engine
