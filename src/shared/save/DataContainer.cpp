#include "shared/save/DataContainer.h"

#include <cerrno>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/PersistentDataPath.h"
#include "engine/platform/PosixFileSystem.h"

namespace QuorlinCommon::SaveSystem {
namespace {

// Copies of unreadable files kept beside a record's file before new ones are no longer kept.
constexpr int kMaxAsideCopies = 1000;

}  // namespace

DataContainer::DataContainer() : DataContainer(Engine::PosixFileSystem::Shared(), SaveLocation()) {}

DataContainer::DataContainer(std::shared_ptr<Engine::IFileSystem> files, std::filesystem::path saveLocation)
    : files_(std::move(files)), saveLocation_(std::move(saveLocation)) {}

std::filesystem::path DataContainer::SaveLocation() {
  return Engine::PersistentDataPath::Get() / std::string(SAVE_FOLDER);
}

const DataContainer::Entry* DataContainer::Find(std::type_index type) const {
  for (const Entry& entry : registeredSaveable)
    if (entry.type == type) return &entry;
  return nullptr;
}

DataContainer::Entry* DataContainer::Find(std::type_index type) {
  return const_cast<Entry*>(std::as_const(*this).Find(type));
}

void DataContainer::Add(std::type_index type, std::shared_ptr<SaveableBase> record, const std::string& fullName) {
  if (Find(type) != nullptr) throw Engine::Error(fullName + " already exist in container.");
  registeredSaveable.push_back(Entry{type, std::move(record)});
  Load(type);
}

void DataContainer::NotFound(const std::string& fullName) {
  throw Engine::Error("not found " + fullName + " in container");
}

bool DataContainer::Save() {
  bool allWritten = true, writeFailed = false;
  std::vector<Entry*> replaced;  // files put in place by this save, waiting for the folder's flush
  for (Entry& entry : registeredSaveable) {
    if (entry.heldBack) {
      allWritten = false;
      continue;
    }
    bool wasReplaced = false;
    const Written written = SaveContainer(entry, wasReplaced);
    if (wasReplaced) replaced.push_back(&entry);
    if (written == Written::Yes) continue;
    allWritten = false;
    writeFailed = true;
    if (written == Written::Failed) break;  // a full or read-only disk fails the rest alike
  }
  if (!replaced.empty() && !FlushFolder(replaced)) {
    allWritten = false;
    writeFailed = true;
  }
  if (!writeFailed && !reportedCauses_.empty()) {
    Engine::Log::Info("save", "Saving works again");
    reportedCauses_.clear();
  }
  lastSaveFailed_ = !allWritten;
  OnSaved(allWritten);
  return allWritten;
}

void DataContainer::LoadAll() {
  for (const Entry& entry : registeredSaveable) Load(entry.type);
}

void DataContainer::Load(std::type_index type) {
  Entry& entry = *Find(type);
  entry.heldBack = false;
  const std::filesystem::path path = GetContainerPath(*entry.record);
  Engine::AtomicFileWriter(*files_).RemoveLeftovers(path);  // from a run killed while saving
  if (!files_->Exists(path)) {
    CreateNewSaveFile(*entry.record);
    return;
  }
  LoadSaveFile(entry);  // fills the registered instance itself
}

// `replaced` tells whether the record's new file was put in place; it is on the device only
// once the folder is flushed (FlushFolder).
DataContainer::Written DataContainer::SaveContainer(Entry& entry, bool& replaced) {
  SaveableBase& record = *entry.record;
  const std::string text = record.SerializeData();
  // Rewriting the same bytes would change nothing but wait for the device, as most saves at a quit
  // or a focus loss would: the file is read back instead (it is small) and kept as it is.
  if (!entry.writeFailed && FileHolds(GetContainerPath(record), text)) return Written::Yes;
  const Written written = WriteContainer(record, text, Engine::AtomicFileWriter::Durability::FileFlushed);
  replaced = written == Written::Yes;
  entry.writeFailed = written != Written::Yes;
  return written;
}

// Every file of a save is flushed itself as it is written; their names in the folder go to the
// device in one flush here. When that fails, the files are in place but perhaps not on the device:
// the next save writes them again although they hold their records.
bool DataContainer::FlushFolder(const std::vector<Entry*>& replaced) {
  std::vector<std::filesystem::path> paths;
  for (const Entry* entry : replaced) paths.push_back(GetContainerPath(*entry->record));
  try {
    Engine::AtomicFileWriter(*files_).SyncFolder(saveLocation_, paths);
  } catch (const Engine::AtomicFileWriter::Failure& e) {
    ReportFailure(e.step() + " " + std::to_string(e.result().error), e.what());
    for (Entry* entry : replaced) entry->writeFailed = true;
    return false;
  }
  return true;
}

bool DataContainer::FileHolds(const std::filesystem::path& path, const std::string& text) const {
  std::string current;
  return files_->ReadFile(path, current, text.size()) && current == text;  // a longer file fails to read
}

DataContainer::Written DataContainer::WriteContainer(SaveableBase& record, const std::string& text,
                                                     Engine::AtomicFileWriter::Durability durability) {
  // Normally there since registration; recreated should someone have deleted it meanwhile.
  if (Engine::FileResult r = files_->CreateDirectories(saveLocation_); !r) {
    ReportFailure("folder " + std::to_string(r.error), FolderProblem(r));
    return Written::Failed;
  }
  const std::filesystem::path path = GetContainerPath(record);
  // Whatever is written must read back at the next start, or the record would be reset then.
  if (text.size() > maxFileBytes_) {
    ReportFailure("too large " + path.string(),
                  GetContainerName(record) + " is not saved: its file would hold " + std::to_string(text.size()) +
                      " bytes, more than the " + std::to_string(maxFileBytes_) + " a save file may hold, so \"" +
                      path.string() + "\" keeps its previous contents");
    return Written::TooLarge;
  }
  try {
    Engine::AtomicFileWriter(*files_).Write(path, text, durability);
  } catch (const Engine::AtomicFileWriter::Failure& e) {
    ReportFailure(e.step() + " " + std::to_string(e.result().error), e.what());
    return Written::Failed;
  }
  return Written::Yes;
}

void DataContainer::ReportFailure(const std::string& cause, const std::string& text) {
  if (reportedCauses_.insert(cause).second)
    Engine::Log::Error("save", text + "; the game goes on and the next save tries again");
}

std::string DataContainer::FolderProblem(const Engine::FileResult& result) const {
  // The nearest part of the path that exists says more than the errno of the last mkdir.
  for (std::filesystem::path p = saveLocation_; !p.empty(); p = p.parent_path()) {
    const Engine::FileKind kind = files_->KindOf(p);
    if (kind == Engine::FileKind::Directory) break;
    if (kind != Engine::FileKind::Missing)
      return "Cannot create the folder \"" + saveLocation_.string() + "\": \"" + p.string() + "\" is a " +
             std::string(Engine::FileKindName(kind)) + ", not a folder";
    if (p == p.parent_path()) break;
  }
  return "Cannot create the folder \"" + saveLocation_.string() + "\" (" + result.Message() + ")";
}

SaveableBase& DataContainer::LoadSaveFile(Entry& entry) {
  SaveableBase& record = *entry.record;
  record.InitDefaultData();
  const std::filesystem::path path = GetContainerPath(record);
  std::string text;
  if (Engine::FileResult r = files_->ReadFile(path, text, maxFileBytes_); !r) {
    if (r.error == EFBIG)
      PutAsideUnreadable(entry, "larger than " + std::to_string(maxFileBytes_) + " bytes");
    else
      HoldBack(entry, "cannot be read (" + r.Message() + ")");
    return record;
  }
  ReadReport report = record.DeserializeData(text);
  if (!report.readable) {
    PutAsideUnreadable(entry, report.reason);
    return record;
  }
  if (report.issueCount > 0) {
    std::string warning = "Save file \"" + path.string() + "\": " + std::to_string(report.issueCount) +
                          " value(s) could not be read and kept their defaults:";
    for (const std::string& issue : report.issues) warning += "\n  " + issue;
    if (report.issueCount > report.issues.size()) warning += "\n  ...";
    Engine::Log::Warning("save", warning);
  }
  return record;
}

void DataContainer::CreateNewSaveFile(SaveableBase& record) {
  record.InitDefaultData();
  // A failed write must not stop the game from starting: the record holds its defaults, the
  // failure is logged and the next Save() tries again. Defaults are no progress, so the game does
  // not wait for the device here; the first save that changes the record does.
  WriteContainer(record, record.SerializeData(), Engine::AtomicFileWriter::Durability::Unflushed);
}

void DataContainer::PutAsideUnreadable(Entry& entry, const std::string& reason) {
  SaveableBase& record = *entry.record;
  record.InitDefaultData();
  const std::filesystem::path path = GetContainerPath(record);
  const std::filesystem::path aside = FreeAsideName(path);
  Engine::FileResult r = aside.empty() ? Engine::FileResult::Failed(EEXIST) : files_->Rename(path, aside);
  if (!r) {
    HoldBack(entry, "is unreadable (" + reason + ") and could not be put aside (" + r.Message() + ")");
    return;
  }
  files_->SyncDirectory(saveLocation_);
  Engine::Log::Warning("save", "Save file \"" + path.string() + "\" is unreadable (" + reason + "); " +
                                   GetContainerName(record) + " starts from its defaults and the file is kept as \"" +
                                   aside.filename().string() + "\"");
  CreateNewSaveFile(record);
}

void DataContainer::HoldBack(Entry& entry, const std::string& why) {
  entry.heldBack = true;
  entry.record->InitDefaultData();
  const SaveableBase& record = *entry.record;
  Engine::Log::Warning("save", "Save file \"" + GetContainerPath(record).string() + "\" " + why + "; " +
                                   GetContainerName(record) +
                                   " starts from its defaults and is not saved in this run, so the file is left as it is");
}

std::filesystem::path DataContainer::FreeAsideName(const std::filesystem::path& path) const {
  const std::string first = path.string() + std::string(CORRUPT_SUFFIX);
  if (!files_->Exists(first)) return first;
  for (int n = 1; n < kMaxAsideCopies; ++n)
    if (std::string numbered = first + "." + std::to_string(n); !files_->Exists(numbered)) return numbered;
  return {};
}

std::filesystem::path DataContainer::GetContainerPath(const SaveableBase& record) const {
  return saveLocation_ / (GetContainerName(record) + std::string(FileExtension()));
}

std::string DataContainer::GetContainerName(const SaveableBase& record) {
  return std::string(record.Type().SimpleName());
}

}  // namespace QuorlinCommon::SaveSystem
