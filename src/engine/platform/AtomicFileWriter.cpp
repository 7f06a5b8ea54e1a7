/*
 * Writes files by way of a temporary neighbour and a rename, with all disk access going through
 * files_. Every step returns a FileResult, and the first one that fails in a write ends it with a
 * Failure. Leftover temporaries are recognised by the same name prefix that Write gives them, so
 * the two must stay in step.
 */
#include "engine/platform/AtomicFileWriter.h"

#include <vector>

#include "engine/core/Error.h"

namespace Engine {
namespace {

std::string Quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

}  // namespace

void AtomicFileWriter::Write(const std::filesystem::path& path, std::string_view text, Durability durability) {
  const bool flushed = durability != Durability::Unflushed;
  // A bare file name has an empty parent path, so "." stands in for it. The temporary must share
  // the target's folder, since a rename is atomic only within one file system.
  const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
  const std::string prefix = path.filename().string() + std::string(TEMPORARY_SUFFIX);

  FileHandle handle = -1;
  std::filesystem::path temporary;
  if (FileResult r = files_.CreateTemporary(folder, prefix, handle, temporary); !r)
    Fail(Quoted(path), "creating a temporary file", r);

  // Never returns, as Fail throws. `open` is false from the close step on, so the handle isn't
  // closed twice; results of the cleanup itself are ignored so that the first error is the one
  // reported.
  auto abandon = [&](std::string_view step, const FileResult& r, bool open) {
    if (open) files_.Close(handle);
    files_.Remove(temporary);
    Fail(Quoted(path), step, r);
  };
  if (FileResult r = files_.Write(handle, text); !r) abandon("writing", r, true);
  if (FileResult r = flushed ? files_.Flush(handle) : FileResult::Ok(); !r) abandon("flushing", r, true);
  if (FileResult r = files_.Close(handle); !r) abandon("closing", r, false);
  if (FileResult r = files_.Rename(temporary, path); !r) abandon("renaming", r, false);
  // The new file is in place; only its durability across a power cut is in doubt now.
  if (durability != Durability::Flushed) return;
  // A failure here still raises although the target already holds the new text, and no temporary
  // is left to remove.
  if (FileResult r = files_.SyncDirectory(folder); !r) Fail(Quoted(path), "flushing the folder", r);
}

void AtomicFileWriter::SyncFolder(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& written) {
  if (FileResult r = files_.SyncDirectory(folder); !r) {
    std::string names;
    // Two paths a and b are joined as "a", "b" for the message.
    for (const std::filesystem::path& path : written) names += (names.empty() ? "" : ", ") + Quoted(path);
    Fail(names, "flushing the folder", r);
  }
}

void AtomicFileWriter::RemoveLeftovers(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
  const std::string prefix = path.filename().string() + std::string(TEMPORARY_SUFFIX);
  std::vector<std::string> names;
  if (!files_.ListDirectory(folder, names)) return;
  // The name must be longer than the prefix: for save.dat, save.dat.tmp-x1 goes, while save.dat
  // itself stays.
  for (const std::string& name : names)
    if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0) files_.Remove(folder / name);
}

void AtomicFileWriter::Fail(const std::string& files, std::string_view step, const FileResult& result) {
  throw Failure("Cannot write " + files + ": " + std::string(step) + " failed (" + result.Message() + ")",
                std::string(step), result);
}

}  // namespace Engine
