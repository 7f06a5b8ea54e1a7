#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/IFileSystem.h"
#include "services/analytics/OutboxFile.h"

namespace Analytics::Sdk {

/// The events of one analytics service's SDK that the collector has not confirmed yet, kept in
/// one file so that none is lost to a crash or a kill: every change rewrites the file atomically
/// (Engine::AtomicFileWriter: the old file or the new one, never a torn one). The file is made
/// with the first event. A size cap keeps it bounded: an event that would take the events past
/// `maxBytes` (or longer than MAX_EVENT_BYTES) is refused and counted in `dropped` (kept in the
/// file too). A file that cannot be
/// read is put aside as "<file>.corrupt" with a warning and the outbox starts empty. A failed
/// write is logged; the events stay in memory and the next change writes them all. Frame thread
/// only.
class Outbox {
 public:
  /// An event whose text is longer is refused (and counted) whatever room is left: a batch of
  /// one must always fit what a collector takes.
  static constexpr std::size_t MAX_EVENT_BYTES = std::size_t{16} << 10;

  Outbox(std::shared_ptr<Engine::IFileSystem> files, std::filesystem::path file, std::size_t maxBytes);
  Outbox(const Outbox&) = delete;
  Outbox& operator=(const Outbox&) = delete;

  /// Adds an event with a new id; false (and one more dropped) when the outbox is full.
  bool Append(const std::string& name, Engine::Json parameters);
  /// The oldest events, at most `count` of them and at most `maxBytes` of their text together
  /// (always at least one when there is one).
  std::vector<OutboxEvent> Oldest(std::size_t count, std::size_t maxBytes) const;
  /// Removes the events with these ids (unknown ids are ignored); returns how many went.
  std::size_t Remove(const std::vector<std::string>& ids);

  const std::vector<OutboxEvent>& events() const { return contents_.events; }
  std::uint64_t dropped() const { return contents_.dropped; }
  const std::filesystem::path& file() const { return file_; }
  /// Text bytes of the events held now (what the cap counts).
  std::size_t bytes() const { return bytes_; }

  /// The text size one event counts for.
  static std::size_t EventBytes(const OutboxEvent& event);

 private:
  void Load();
  void Store();

  std::shared_ptr<Engine::IFileSystem> files_;
  std::filesystem::path file_;
  std::size_t maxBytes_;
  OutboxContents contents_;
  std::size_t bytes_ = 0;
  bool warnedFull_ = false;
  bool warnedWrite_ = false;
};

}  // namespace Analytics::Sdk
