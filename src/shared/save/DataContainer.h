#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Event.h"
#include "engine/platform/AtomicFileWriter.h"
#include "engine/platform/IFileSystem.h"
#include "shared/save/SaveableBase.h"

namespace QuorlinCommon::SaveSystem {

/// Holds one live instance per registered record type and keeps each in its own file,
/// "<simple type name>.sav" in SaveLocation(). Registering a record loads it at once (or
/// writes a new file with its defaults); modules then change the live records in place, and
/// Save() writes them all back (on focus loss and at shutdown). Frame thread only.
///
/// Files are replaced atomically (Engine::AtomicFileWriter), so a crash at any moment leaves
/// the old file or the new one. Saves wait until the file is on the storage device; the new file
/// of defaults written at registration does not (a power cut that takes it away costs no progress:
/// the record starts from its defaults again), and a file that already holds exactly what a save
/// would write is left as it is (unless the record's last save failed). A file whose contents are bad (empty, torn, not JSON, nested
/// too deeply, too large) loads as the record's defaults; the bad file is kept beside it as
/// "<name>.sav.corrupt" (then ".corrupt.1", ".corrupt.2", ...: a kept copy is never replaced)
/// and a warning names it and the reason. A file that cannot be opened or read at all
/// (permission, I/O error, a folder or a FIFO in its place) is not judged: the record starts
/// from its defaults, the file is left as it is and the record is held back from saving for
/// this run, so nothing overwrites it. A field of the wrong type keeps its default and the
/// rest of the file still loads (also with a warning).
///
/// A save that fails never stops the game: it is logged once per cause, the files keep their
/// old contents and the next save tries again.
class DataContainer {
 public:
  /// Folder name under the persistent data directory.
  static constexpr std::string_view SAVE_FOLDER = "Saves";
  /// Appended to a file that could not be read, when it is put aside.
  static constexpr std::string_view CORRUPT_SUFFIX = ".corrupt";
  /// Larger files are refused as unreadable rather than read into memory.
  static constexpr std::size_t MAX_FILE_BYTES = 64u << 20;

  /// A container on the real file system, keeping its files in SaveLocation().
  DataContainer();
  /// A container on `files`, keeping its files in `saveLocation` (tests, tools).
  DataContainer(std::shared_ptr<Engine::IFileSystem> files, std::filesystem::path saveLocation);
  DataContainer(const DataContainer&) = delete;
  DataContainer& operator=(const DataContainer&) = delete;

  /// The persistent data directory joined with "Saves".
  static std::filesystem::path SaveLocation();
  /// ".sav"
  static std::string_view FileExtension() { return ".sav"; }

  /// Stores `saveable` under T and loads it from its file at once (or writes its defaults to
  /// a new file). Raises "<T> already exist in container." when T is registered already.
  template <typename T>
  DataContainer& RegisterSaveable(std::shared_ptr<T> saveable);

  /// The live record registered under T; raises "not found <T> in container" otherwise.
  template <typename T>
  T& GetData() const;

  /// Writes every record to its file, in registration order; true when every one was written
  /// (a file that already holds the record's text counts as written and is not touched). The
  /// files it writes share one flush of the folder, before it returns: a record counts as
  /// written only once its file is on the device.
  /// Never raises for the disk: a write error is logged (once per cause until a save works
  /// again), files written before it stay written, the failed file keeps its old contents and
  /// the records after it wait for the next save. A record whose text would be larger than the
  /// reader accepts is not written (its old file stays) and the others still are; a record
  /// held back since its file could not be read counts as not written.
  bool Save();
  /// True when the last Save() left a record unwritten.
  bool LastSaveFailed() const { return lastSaveFailed_; }
  /// Diagnostics only (a run's report): raised after every Save() with its result (true when
  /// every record was written). Nothing of the game joins it. Starts empty.
  Engine::Event<bool> OnSaved;

  /// Reads every record again from its file, in registration order.
  void LoadAll();

  /// The folder this container keeps its files in.
  const std::filesystem::path& Folder() const { return saveLocation_; }

  /// Reads and writes files of at most `bytes` from now on (MAX_FILE_BYTES unless set; tests).
  void SetMaxFileBytes(std::size_t bytes) { maxFileBytes_ = bytes; }

 private:
  struct Entry {
    std::type_index type;
    std::shared_ptr<SaveableBase> record;
    bool heldBack = false;  // its file could not be read: left alone, not saved this run
    bool writeFailed = false;  // its last save failed, perhaps after the file was in place but not
                               // on the device: the next save writes it whatever the file holds
  };

  enum class Written { Yes, TooLarge, Failed };

  template <typename T>
  static std::string FullName() {
    return T::TYPE.CppName();
  }

  const Entry* Find(std::type_index type) const;
  Entry* Find(std::type_index type);
  void Add(std::type_index type, std::shared_ptr<SaveableBase> record, const std::string& fullName);
  [[noreturn]] static void NotFound(const std::string& fullName);

  void Load(std::type_index type);
  Written SaveContainer(Entry& entry, bool& replaced);
  bool FlushFolder(const std::vector<Entry*>& replaced);
  Written WriteContainer(SaveableBase& record, const std::string& text, Engine::AtomicFileWriter::Durability durability);
  bool FileHolds(const std::filesystem::path& path, const std::string& text) const;
  SaveableBase& LoadSaveFile(Entry& entry);
  void CreateNewSaveFile(SaveableBase& record);
  void PutAsideUnreadable(Entry& entry, const std::string& reason);
  void HoldBack(Entry& entry, const std::string& why);
  std::filesystem::path FreeAsideName(const std::filesystem::path& path) const;
  std::string FolderProblem(const Engine::FileResult& result) const;
  void ReportFailure(const std::string& cause, const std::string& text);
  std::filesystem::path GetContainerPath(const SaveableBase& record) const;
  static std::string GetContainerName(const SaveableBase& record);

  std::shared_ptr<Engine::IFileSystem> files_;
  std::filesystem::path saveLocation_;
  std::vector<Entry> registeredSaveable;  // in registration order; at most one per type
  std::size_t maxFileBytes_ = MAX_FILE_BYTES;
  std::set<std::string> reportedCauses_;  // write failures logged since the last save that worked
  bool lastSaveFailed_ = false;
};

template <typename T>
DataContainer& DataContainer::RegisterSaveable(std::shared_ptr<T> saveable) {
  static_assert(std::is_base_of_v<SaveableBase, T>, "saved records derive from SaveSystem::Record<T>");
  if (!saveable) throw Engine::Error("RegisterSaveable: no " + FullName<T>() + " instance was given");
  Add(std::type_index(typeid(T)), std::move(saveable), FullName<T>());
  return *this;
}

template <typename T>
T& DataContainer::GetData() const {
  const Entry* entry = Find(std::type_index(typeid(T)));
  if (entry == nullptr) NotFound(FullName<T>());
  return static_cast<T&>(*entry->record);
}

}  // namespace QuorlinCommon::SaveSystem
