/*
 * Holds unconfirmed events in memory and mirrors them to a file after each change. Load runs once
 * in the constructor and settles the instance, the next id and the byte count; Append and Remove
 * then keep `contents_.events` and `bytes_` in step and call Store. Oldest only copies: events
 * stay held until Remove is given their ids.
 */
#include "services/analytics/Outbox.h"

#include <algorithm>
#include <charconv>
#include <random>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFileWriter.h"

namespace Analytics::Sdk {
namespace {

// Sixteen hexadecimal digits, each drawn from 0 to 15, so ids made by different outboxes do not
// meet in practice.
std::string RandomInstance() {
  std::random_device device;
  std::uniform_int_distribution<int> digit(0, 15);
  std::string text;
  for (int i = 0; i < 16; ++i) text += "0123456789abcdef"[digit(device)];
  return text;
}

}  // namespace

Outbox::Outbox(std::shared_ptr<Engine::IFileSystem> files, std::filesystem::path file, std::size_t maxBytes)
    : files_(std::move(files)), file_(std::move(file)), maxBytes_(maxBytes) {
  Load();
}

// Measures the event as compact JSON, the form the file uses. Invalid UTF-8 is replaced, because
// dump would otherwise throw on it. The file's other members and separators are not counted, so
// the file is somewhat larger than `bytes_`.
std::size_t Outbox::EventBytes(const OutboxEvent& event) {
  return OutboxFile::EventJson(event).dump(-1, ' ', false, Engine::Json::error_handler_t::replace).size();
}

void Outbox::Load() {
  Engine::AtomicFileWriter(*files_).RemoveLeftovers(file_);
  std::string text;
  if (!files_->Exists(file_)) {
    contents_.instance = RandomInstance();
    return;
  }
  Engine::FileResult read = files_->ReadFile(file_, text, OutboxFile::MAX_BYTES);
  std::string why;
  std::optional<OutboxContents> contents;
  if (read)
    contents = OutboxFile::Read(text, why);
  else
    why = read.Message();
  if (!contents) {
    std::filesystem::path aside = file_;
    aside += ".corrupt";
    // Moved away before anything is stored, since the next Store writes to the same path and would
    // replace the unreadable file.
    files_->Rename(file_, aside);
    Engine::Log::Warning("analytics", "The outbox " + file_.string() + " could not be read (" + why +
                                          "); it is kept as " + aside.filename().string() + " and a new one begins");
    contents_ = OutboxContents{};
    contents_.instance = RandomInstance();
    return;
  }
  contents_ = std::move(*contents);
  // A new id must never meet one already held, whatever "nextId" the file gave.
  const std::string prefix = contents_.instance + "-";
  for (const OutboxEvent& event : contents_.events) {
    // Counted before the prefix test, so events with another instance's ids also use up the cap.
    bytes_ += EventBytes(event);
    if (event.id.rfind(prefix, 0) != 0) continue;
    std::uint64_t number = 0;
    const char* first = event.id.data() + prefix.size();
    const char* last = event.id.data() + event.id.size();
    // The whole rest of the id must be a number: with instance "ab" and nextId 3, "ab-7" raises
    // nextId to 8, while "ab-7x" is ignored.
    if (auto [end, error] = std::from_chars(first, last, number); error == std::errc{} && end == last)
      contents_.nextId = std::max(contents_.nextId, number + 1);
  }
}

bool Outbox::Append(const std::string& name, Engine::Json parameters) {
  OutboxEvent event{contents_.instance + "-" + std::to_string(contents_.nextId), name, std::move(parameters)};
  const std::size_t size = EventBytes(event);
  // Reaching the cap exactly is allowed: with 900 bytes held and a cap of 1000, an event of 100
  // fits and one of 101 is refused. A refusal leaves nextId alone, so the next accepted event
  // takes that number.
  if (size > MAX_EVENT_BYTES || bytes_ + size > maxBytes_) {
    ++contents_.dropped;
    if (!warnedFull_)
      Engine::Log::Warning("analytics", "The outbox " + file_.filename().string() + " of " +
                                            file_.parent_path().filename().string() +
                                            " is full: events are dropped (and counted) until the collector takes some");
    warnedFull_ = true;
    Store();
    return false;
  }
  ++contents_.nextId;
  bytes_ += size;
  contents_.events.push_back(std::move(event));
  Store();
  return true;
}

std::vector<OutboxEvent> Outbox::Oldest(std::size_t count, std::size_t maxBytes) const {
  std::vector<OutboxEvent> batch;
  std::size_t bytes = 0;
  for (const OutboxEvent& event : contents_.events) {
    const std::size_t size = EventBytes(event);
    // The first event skips the size test, so an oversized one cannot block the queue. The loop
    // stops at the first misfit instead of looking for a smaller one, which keeps the order: sizes
    // 600, 300, 200 with a limit of 1000 give the first two.
    if (batch.size() >= count || (!batch.empty() && bytes + size > maxBytes)) break;
    bytes += size;
    batch.push_back(event);
  }
  return batch;
}

std::size_t Outbox::Remove(const std::vector<std::string>& ids) {
  std::size_t removed = 0;
  std::erase_if(contents_.events, [&](const OutboxEvent& event) {
    for (const std::string& id : ids)
      if (id == event.id) {
        // Subtracts the same measure that was added when the event came in. Returning at the first
        // match keeps an id listed twice from being subtracted twice.
        bytes_ -= EventBytes(event);
        ++removed;
        return true;
      }
    return false;
  });
  if (removed) {
    // There is room again, so the next time the outbox fills it warns anew.
    warnedFull_ = false;
    Store();
  }
  return removed;
}

void Outbox::Store() {
  try {
    files_->CreateDirectories(file_.parent_path());
    // Every event rewrites the outbox of each network: waiting for the disk each time would
    // stall the frame for five pairs of flushes. A crash or a kill still leaves a whole outbox;
    // a power cut may lose the last events, which costs the player nothing.
    Engine::AtomicFileWriter(*files_).Write(file_, OutboxFile::Write(contents_),
                                            Engine::AtomicFileWriter::Durability::Unflushed);
    warnedWrite_ = false;
  } catch (const Engine::AtomicFileWriter::Failure& e) {
    // Warns at the first failure of a row; a successful write rearms the warning.
    if (!warnedWrite_) Engine::Log::Warning("analytics", std::string("The outbox could not be written: ") + e.what());
    warnedWrite_ = true;
  }
}

}  // namespace Analytics::Sdk
