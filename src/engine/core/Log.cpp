/*
 * Filters log messages by a minimum level and passes the rest, one at a time, to a single
 * process-wide sink. Write checks the atomic level first, then holds the sink mutex while it calls
 * either the installed sink or the stderr one built on spdlog. LogCapture swaps in a sink that
 * records lines and puts the former sink and level back when it ends.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>

#include "engine/core/PrintableText.h"

namespace Engine {
namespace {

std::mutex& SinkMutex() {
  static std::mutex m;
  return m;
}

Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}

// A function's static, so a message logged while other files' statics start still sees the level
// the environment asks for.
std::atomic<int>& MinimumLevelSetting() {
  // The lambda runs once, on first use, so later changes to the environment have no effect; an
  // unset or unknown name gives Info.
  static std::atomic<int> level{[] {
    const char* name = std::getenv(Log::ENVIRONMENT_VARIABLE);
    const std::optional<LogLevel> named = Log::LevelNamed(name ? name : "");
    return static_cast<int>(named.value_or(LogLevel::Info));
  }()};
  return level;
}

// Texts may quote designer files and saves; a damaged one must not reach the terminal raw.
void DefaultSink(LogLevel level, std::string_view tag, std::string_view raw) {
  const std::string text = PrintableText::Escape(raw);
  static auto logger = spdlog::stderr_color_mt("stickstride");
  // The comma expression makes the setup run once. The logger is opened to debug because Write has
  // already filtered, and spdlog's own default of info would drop Debug lines.
  static bool configured = (logger->set_pattern("[%l] %v"), logger->set_level(spdlog::level::debug), true);
  (void)configured;
  switch (level) {
    case LogLevel::Debug: logger->debug("[{}] {}", tag, text); break;
    case LogLevel::Info: logger->info("[{}] {}", tag, text); break;
    case LogLevel::Warning: logger->warn("[{}] {}", tag, text); break;
    case LogLevel::Error: logger->error("[{}] {}", tag, text); break;
  }
}

}  // namespace

void Log::Write(LogLevel level, LogTag tag, std::string_view text) {
  // Checked before locking, so a dropped message costs no wait: with the minimum at Info (1),
  // Debug (0) returns here.
  if (static_cast<int>(level) < MinimumLevelSetting().load()) return;
  std::lock_guard lock(SinkMutex());
  if (CurrentSink()) {
    // Runs with the mutex held, so a sink must not log or call SetSink itself: the mutex is not
    // recursive.
    CurrentSink()(level, tag.name(), text);
  } else {
    DefaultSink(level, tag.name(), text);
  }
}

Log::Sink Log::SetSink(Sink sink) {
  std::lock_guard lock(SinkMutex());
  // Empty when the default sink was active, so handing the result back to SetSink restores the
  // default.
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

void Log::SetMinimumLevel(LogLevel level) { MinimumLevelSetting().store(static_cast<int>(level)); }

LogLevel Log::MinimumLevel() { return static_cast<LogLevel>(MinimumLevelSetting().load()); }

std::optional<LogLevel> Log::LevelNamed(std::string_view name) {
  if (name == "debug") return LogLevel::Debug;
  if (name == "info") return LogLevel::Info;
  if (name == "warning") return LogLevel::Warning;
  if (name == "error") return LogLevel::Error;
  return std::nullopt;
}

struct LogCapture::State {
  mutable std::mutex mutex;
  std::vector<Line> lines;
};

LogCapture::LogCapture() : state_(std::make_shared<State>()), previousLevel_(Log::MinimumLevel()) {
  Log::SetMinimumLevel(LogLevel::Debug);
  // The sink holds its own share of the state rather than `this`, so the lines outlive the capture
  // if the sink does.
  auto state = state_;
  previous_ = Log::SetSink([state](LogLevel level, std::string_view tag, std::string_view text) {
    std::lock_guard lock(state->mutex);
    state->lines.push_back({level, std::string(text), std::string(tag)});
  });
}

LogCapture::~LogCapture() {
  // Nested captures must end in reverse order of creation, or an outer capture's sink would be put
  // back after that capture has gone.
  Log::SetSink(std::move(previous_));
  Log::SetMinimumLevel(previousLevel_);
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
  std::lock_guard lock(state_->mutex);
  return state_->lines;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  std::lock_guard lock(state_->mutex);
  for (const Line& l : state_->lines)
    if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
  return false;
}

int LogCapture::Count(LogLevel level) const {
  std::lock_guard lock(state_->mutex);
  int n = 0;
  for (const Line& l : state_->lines) n += l.level == level ? 1 : 0;
  return n;
}

}  // namespace Engine
