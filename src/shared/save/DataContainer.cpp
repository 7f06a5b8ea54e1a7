#include "shared/save/DataContainer.h"

#include "engine/core/Log.h"
#include "engine/platform/AtomicFileWriter.h"
#include "engine/platform/PersistentDataPath.h"
#include "engine/platform/PosixFileSystem.h"

namespace QuorlinCommon::SaveSystem {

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

void DataContainer::Add(std::type_index type, std::shared_ptr<SaveableBase> record, const std::string& fullName) {
  if (Find(type) != nullptr) throw Engine::Error(fullName + " already exist in container.");
  registeredSaveable.push_back(Entry{type, std::move(record)});
  Load(type);
}

void DataContainer::NotFound(const std::string& fullName) {
  throw Engine::Error("not found " + fullName + " in container");
}

void DataContainer::Save() {
  for (const Entry& entry : registeredSaveable) SaveContainer(*entry.record);
}

void DataContainer::LoadAll() {
  for (const Entry& entry : registeredSaveable) Load(entry.type);
}

void DataContainer::Load(std::type_index type) {
  SaveableBase& record = *Find(type)->record;
  const std::filesystem::path path = GetContainerPath(record);
  Engine::AtomicFileWriter(*files_).RemoveLeftovers(path);  // from a run killed while saving
  if (!files_->Exists(path)) {
    CreateNewSaveFile(record);
    return;
  }
  LoadSaveFile(record);  // fills the registered instance itself
}

void DataContainer::SaveContainer(SaveableBase& record) {
  // Normally there since registration; recreated should someone have deleted it meanwhile.
  files_->CreateDirectories(saveLocation_);
  Engine::AtomicFileWriter(*files_).Write(GetContainerPath(record), record.SerializeData());
}

SaveableBase& DataContainer::LoadSaveFile(SaveableBase& record) {
  record.InitDefaultData();
  const std::filesystem::path path = GetContainerPath(record);
  std::string text;
  if (Engine::FileResult r = files_->ReadFile(path, text, MAX_FILE_BYTES); !r) {
    PutAsideUnreadable(record, "cannot be read: " + r.Message());
    return record;
  }
  ReadReport report = record.DeserializeData(text);
  if (!report.readable) {
    PutAsideUnreadable(record, report.reason);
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
  // At registration a failed write must not stop the game from starting: the record holds
  // its defaults, and the next Save() tries again and reports its error to its caller.
  try {
    if (Engine::FileResult r = files_->CreateDirectories(saveLocation_); !r)
      throw Engine::Error("Cannot create the folder \"" + saveLocation_.string() + "\" (" + r.Message() + ")");
    Engine::AtomicFileWriter(*files_).Write(GetContainerPath(record), record.SerializeData());
  } catch (const Engine::Error& e) {
    Engine::Log::Error("save", e.what());
  }
}

void DataContainer::PutAsideUnreadable(SaveableBase& record, const std::string& reason) {
  record.InitDefaultData();
  const std::filesystem::path path = GetContainerPath(record);
  const std::filesystem::path aside = path.string() + std::string(CORRUPT_SUFFIX);
  if (Engine::FileResult r = files_->Rename(path, aside); !r) {
    Engine::Log::Warning("save", "Save file \"" + path.string() + "\" is unreadable (" + reason + "); " +
                         GetContainerName(record) + " starts from its defaults. It could not be put aside (" +
                         r.Message() + ") and is overwritten at the next save");
    return;
  }
  files_->SyncDirectory(saveLocation_);
  Engine::Log::Warning("save", "Save file \"" + path.string() + "\" is unreadable (" + reason + "); " +
                                   GetContainerName(record) + " starts from its defaults and the file is kept as \"" +
                                   aside.filename().string() + "\"");
  CreateNewSaveFile(record);
}

std::filesystem::path DataContainer::GetContainerPath(const SaveableBase& record) const {
  return saveLocation_ / (GetContainerName(record) + std::string(FileExtension()));
}

std::string DataContainer::GetContainerName(const SaveableBase& record) {
  return std::string(record.Type().SimpleName());
}

}  // namespace QuorlinCommon::SaveSystem
