/*
 * Keeps a report file current by writing a ".part" copy beside it and renaming that over it.
 * AfterFrame decides when a copy is due, and the first failed write switches it off for the rest
 * of the run.
 */
#include "app/windowed/LiveReport.h"

#include <fstream>
#include <system_error>

#include "app/run/GameRun.h"
#include "engine/core/Log.h"

namespace App {

LiveReport::LiveReport(const std::string& file)
    : file_(file), enabled_(!file.empty() && file != "-" && MayRenameOver(file)) {}

bool LiveReport::MayRenameOver(const std::filesystem::path& file) {
  std::error_code ec;
  // symlink_status looks at the link itself, so a link to a regular file is still refused; a plain
  // status call would follow it.
  const std::filesystem::file_status status = std::filesystem::symlink_status(file, ec);
  return status.type() == std::filesystem::file_type::not_found || status.type() == std::filesystem::file_type::regular;
}

void LiveReport::AfterFrame(const GameRun& run) {
  if (!enabled_) return;
  const std::size_t events = run.report().events().size();
  // New events skip the counter and write at once. Without them, calls 1 to 59 return here and the
  // 60th writes.
  if (events == events_ && ++frames_ < kHeartbeatFrames) return;
  events_ = events;
  frames_ = 0;
  if (Write(run.ReportSoFar())) return;
  Engine::Log::Warning("app", "Cannot keep the report " + file_.string() +
                                  " up to date while the run plays; it is written when the run ends");
  enabled_ = false;
}

// Renamed over the report once whole: a reader never sees half of one.
bool LiveReport::Write(const std::string& text) const {
  std::filesystem::path part = file_;
  part += ".part";
  bool written = false;
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushed before the check, since a full disk may show only when buffered text is written out.
    written = static_cast<bool>(out.flush());
  }
  std::error_code ec;
  if (written) std::filesystem::rename(part, file_, ec);
  if (written && !ec) return true;
  std::filesystem::remove(part, ec);  // no half-written copy left beside the report
  return false;
}

}  // namespace App
