#pragma once
// Helpers shared by the tests of saved records: temporary folders, a file layer that fails
// on demand, and the truncation check every record type goes through.
#include <cxxabi.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "ScratchFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/PosixFileSystem.h"
#include "shared/save/DataContainer.h"

namespace SaveTestSupport {

/// A fresh folder of the save tests' own, removed with everything in it.
class TempFolder : public TestSupport::ScratchFolder {
 public:
  TempFolder() : ScratchFolder("save") {}
};

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

/// Names in `folder`, sorted.
inline std::vector<std::string> FolderNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

/// The C++ name of T with its namespaces, as the compiler spells it.
template <typename T>
std::string CppTypeName() {
  int status = 0;
  char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
  std::string name = status == 0 ? demangled : typeid(T).name();
  std::free(demangled);
  return name;
}

/// The real file layer, except that one chosen step of writing fails. Steps are counted in the
/// order they are called: creating a temporary file, writing, flushing, closing, renaming,
/// flushing the folder. A failing write first writes half of its data, as a full disk would.
class FaultyFileSystem final : public Engine::IFileSystem {
 public:
  /// Makes the step with this number (from 0, counted from now) fail with `error`; -1: none.
  void FailStep(int step, int error = ENOSPC) {
    stepsSeen_ = 0;
    stepNames_.clear();
    failStep_ = step;
    error_ = error;
    failedStep_.clear();
  }
  /// Makes every call of the named step ("create-temporary", "write", ...) fail with `error`
  /// from now on, as a full or read-only disk does; an empty name ends it.
  void FailEvery(const std::string& step, int error) {
    everyStep_ = step;
    everyError_ = error;
  }
  /// Makes every read of a file fail with `error` (0: reads work).
  void FailReads(int error) { readError_ = error; }
  /// Makes creating any folder fail with `error` (0: it works).
  void FailFolders(int error) { folderError_ = error; }
  int StepsSeen() const { return stepsSeen_; }
  /// The names of the steps called since the last FailStep, in order.
  const std::vector<std::string>& StepNames() const { return stepNames_; }
  /// "<step> <file>" of the step that failed (the file being written), empty when none did.
  const std::string& FailedStep() const { return failedStep_; }

  bool Exists(const std::filesystem::path& path) override { return real_.Exists(path); }
  Engine::FileKind KindOf(const std::filesystem::path& path) override { return real_.KindOf(path); }
  Engine::FileResult CreateDirectories(const std::filesystem::path& path) override {
    if (folderError_ != 0 && !std::filesystem::is_directory(path)) return Engine::FileResult::Failed(folderError_);
    return real_.CreateDirectories(path);
  }
  Engine::FileResult ReadFile(const std::filesystem::path& path, std::string& contents, std::size_t maxBytes) override {
    if (readError_ != 0) return Engine::FileResult::Failed(readError_);
    return real_.ReadFile(path, contents, maxBytes);
  }
  Engine::FileResult ListDirectory(const std::filesystem::path& path, std::vector<std::string>& names) override {
    return real_.ListDirectory(path, names);
  }
  Engine::FileResult CreateTemporary(const std::filesystem::path& directory, const std::string& prefix,
                                     Engine::FileHandle& handle, std::filesystem::path& created) override {
    if (Fails("create-temporary", directory / prefix)) return Engine::FileResult::Failed(error_);
    Engine::FileResult r = real_.CreateTemporary(directory, prefix, handle, created);
    if (r) openFiles_[handle] = created;
    return r;
  }
  Engine::FileResult Write(Engine::FileHandle handle, std::string_view data) override {
    if (Fails("write", openFiles_[handle])) {
      real_.Write(handle, data.substr(0, data.size() / 2));
      return Engine::FileResult::Failed(error_);
    }
    return real_.Write(handle, data);
  }
  Engine::FileResult Flush(Engine::FileHandle handle) override {
    if (Fails("flush", openFiles_[handle])) return Engine::FileResult::Failed(error_);
    return real_.Flush(handle);
  }
  Engine::FileResult Close(Engine::FileHandle handle) override {
    std::filesystem::path path = openFiles_[handle];
    openFiles_.erase(handle);
    Engine::FileResult r = real_.Close(handle);  // a failing close still releases the handle
    if (Fails("close", path)) return Engine::FileResult::Failed(error_);
    return r;
  }
  Engine::FileResult Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (Fails("rename", to)) return Engine::FileResult::Failed(error_);
    lastRenamed_ = to;
    return real_.Rename(from, to);
  }
  Engine::FileResult SyncDirectory(const std::filesystem::path& path) override {
    if (Fails("flush-folder", lastRenamed_)) return Engine::FileResult::Failed(error_);
    return real_.SyncDirectory(path);
  }
  Engine::FileResult Remove(const std::filesystem::path& path) override { return real_.Remove(path); }

 private:
  bool Fails(const std::string& step, const std::filesystem::path& path) {
    stepNames_.push_back(step);
    if (step == everyStep_) {
      error_ = everyError_;
      failedStep_ = step + " " + path.filename().string();
      return true;
    }
    if (stepsSeen_++ != failStep_) return false;
    failedStep_ = step + " " + path.filename().string();
    return true;
  }

  Engine::PosixFileSystem real_;
  std::map<Engine::FileHandle, std::filesystem::path> openFiles_;
  std::filesystem::path lastRenamed_;  // the file whose folder entry a folder flush makes durable
  int stepsSeen_ = 0;
  std::vector<std::string> stepNames_;
  int failStep_ = -1;
  int error_ = ENOSPC;
  int readError_ = 0;
  int folderError_ = 0;
  std::string everyStep_;
  int everyError_ = 0;
  std::string failedStep_;
};

/// A record of type T as it loads from `text` through a fresh container (the way the game
/// starts), in `folder`.
template <typename T>
std::string LoadedThroughContainer(const std::filesystem::path& folder, const std::string& text) {
  WriteText(folder / (std::string(T::TYPE.SimpleName()) + ".sav"), text);
  QuorlinCommon::SaveSystem::DataContainer container(Engine::PosixFileSystem::Shared(), folder);
  container.RegisterSaveable(std::make_shared<T>());
  return container.GetData<T>().SerializeData();
}

/// Cuts the file of `sample` at every byte offset and loads each piece: it must always give a
/// usable record with the defaults, the piece kept aside as "<name>.sav.corrupt" and a
/// warning naming the file.
template <typename T>
void ExpectEveryTruncationLoadsDefaults(const T& sample) {
  T defaults;
  defaults.InitDefaultData();
  const std::string full = sample.SerializeData();
  const std::string defaultText = defaults.SerializeData();
  const std::string name(T::TYPE.SimpleName());
  TempFolder folder;
  for (std::size_t cut = 0; cut < full.size(); ++cut) {
    Engine::LogCapture log;
    const std::string piece = full.substr(0, cut);
    ASSERT_EQ(LoadedThroughContainer<T>(folder.Path(), piece), defaultText) << name << " cut at byte " << cut;
    ASSERT_EQ(ReadText(folder.Path() / (name + ".sav.corrupt")), piece) << "cut at byte " << cut;
    ASSERT_EQ(ReadText(folder.Path() / (name + ".sav")), defaultText) << "cut at byte " << cut;
    ASSERT_TRUE(log.Contains(Engine::LogLevel::Warning, name + ".sav\" is unreadable")) << "cut at byte " << cut;
    std::filesystem::remove(folder.Path() / (name + ".sav.corrupt"));  // the next piece is kept under this name again
  }
  // The whole file still loads as it was.
  EXPECT_EQ(LoadedThroughContainer<T>(folder.Path(), full), full);
}

}  // namespace SaveTestSupport
