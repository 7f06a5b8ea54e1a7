// The save container: registration, the two errors, saving and loading, unreadable files and
// failing writes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/RuntimeContext.h"
#include "engine/platform/PersistentDataPath.h"
#include "shared/save/SaveTestSupport.h"
#include "shared/save/TestRecords.h"

using namespace SaveTests;
using QuorlinCommon::SaveSystem::DataContainer;
using SaveTestSupport::FolderNames;
using SaveTestSupport::ReadText;
using SaveTestSupport::WriteText;

namespace {

// Drives the save container over a temporary folder and compares the files, the log and the
// records afterwards. The usual path is to register records, change them, save, and open a second
// container on the same folder to see what a restart would load. Failures come from a file layer
// that records its steps and breaks a chosen one; each FailStep call also restarts that record and
// its count from 0. DefaultText gives the text of a freshly initialised record, the yardstick for
// new files and for records that fell back to their defaults.
template <typename T>
std::string DefaultText() {
  T record;
  record.InitDefaultData();
  return record.SerializeData();
}

// The temporary folder lives as long as the test, so containers made one after another share their
// files, as successive runs of a program would.
class DataContainerTest : public ::testing::Test {
 protected:
  // Only names the path; the folder itself appears when a container registers its first record or
  // a test writes a file there.
  std::filesystem::path Folder() const { return temp_.Path() / "Saves"; }
  std::filesystem::path FileOf(const std::string& name) const { return Folder() / (name + ".sav"); }
  // Each call gives a new container over the same folder, which is how the tests play a restart. A
  // test that counts or breaks write steps passes its own file layer instead of the shared one.
  std::unique_ptr<DataContainer> NewContainer(std::shared_ptr<Engine::IFileSystem> files = Engine::PosixFileSystem::Shared()) {
    return std::make_unique<DataContainer>(std::move(files), Folder());
  }

  SaveTestSupport::TempFolder temp_;
};

}  // namespace

TEST_F(DataContainerTest, FirstRegistrationCreatesTheFolderAndAFileOfDefaultsPerRecord) {
  auto container = NewContainer();
  auto all = std::make_shared<AllKindsData>();
  all->Count = 99;  // registration starts every record from its defaults
  container->RegisterSaveable(all).RegisterSaveable(std::make_shared<SeededData>());

  EXPECT_EQ(FolderNames(Folder()), (std::vector<std::string>{"AllKindsData.sav", "SeededData.sav"}));
  EXPECT_EQ(ReadText(FileOf("AllKindsData")), DefaultText<AllKindsData>());
  EXPECT_EQ(ReadText(FileOf("SeededData")), DefaultText<SeededData>());
  // Comparing addresses shows that the container hands out the registered instance itself and not
  // a copy.
  EXPECT_EQ(&container->GetData<AllKindsData>(), all.get());
  EXPECT_EQ(all->Count, 0);
}

TEST_F(DataContainerTest, RegisteringTwiceAndReadingAnUnregisteredTypeRaiseTheContainerErrors) {
  auto container = NewContainer();
  auto first = std::make_shared<AllKindsData>();
  container->RegisterSaveable(first);
  try {
    // The clash is by type: this is a different instance, yet it is refused. The failure on the
    // next line is reached only when nothing was thrown.
    container->RegisterSaveable(std::make_shared<AllKindsData>());
    ADD_FAILURE() << "no error";
  } catch (const Engine::Error& e) {
    EXPECT_STREQ(e.what(), "SaveTests::AllKindsData already exist in container.");
  }
  EXPECT_EQ(&container->GetData<AllKindsData>(), first.get());  // the first registration stays
  try {
    container->GetData<SeededData>();
    ADD_FAILURE() << "no error";
  } catch (const Engine::Error& e) {
    EXPECT_STREQ(e.what(), "not found SaveTests::SeededData in container");
  }
}

TEST_F(DataContainerTest, ChangesReachTheFilesOnlyWhenSaved) {
  auto container = NewContainer();
  container->RegisterSaveable(std::make_shared<SeededData>());
  container->GetData<SeededData>().Level = 42;
  container->GetData<SeededData>().Items.Set("gems", 5);

  // Killed before a save: the next start sees the old values.
  {
    // The first container is still alive and holds Level 42, but the file has the defaults from
    // registration, so this one reads 3.
    auto restarted = NewContainer();
    EXPECT_EQ(restarted->RegisterSaveable(std::make_shared<SeededData>()).GetData<SeededData>().Level, 3);
  }
  container->Save();
  auto restarted = NewContainer();
  SeededData& loaded = restarted->RegisterSaveable(std::make_shared<SeededData>()).GetData<SeededData>();
  EXPECT_EQ(loaded.Level, 42);
  // Compares the whole map, so the seeded entries must survive the round trip along with the added
  // one.
  EXPECT_EQ(loaded.Items, container->GetData<SeededData>().Items);
}

TEST_F(DataContainerTest, LoadAllRereadsEveryRecordIntoTheSameInstances) {
  auto container = NewContainer();
  auto seeded = std::make_shared<SeededData>();
  container->RegisterSaveable(std::make_shared<AllKindsData>()).RegisterSaveable(seeded);
  seeded->Level = 50;
  WriteText(FileOf("SeededData"), R"({"Log": [8]})");  // an older file without "Level"
  // Each record goes back to its defaults before its file is applied. Level is missing from the
  // file and becomes 3, not the 50 set in memory; the 8 is appended to the default list, giving 7,
  // 8.
  container->LoadAll();
  EXPECT_EQ(&container->GetData<SeededData>(), seeded.get());
  EXPECT_EQ(seeded->Level, 3);
  EXPECT_EQ(seeded->Log, (std::vector<std::int32_t>{7, 8}));
  container->Save();  // writes the missing field
  EXPECT_NE(ReadText(FileOf("SeededData")).find("\"Level\": 3"), std::string::npos);
}

// Bad file after bad file: each is kept under a name of its own, none replaces another.
TEST_F(DataContainerTest, AnUnreadableFileLoadsTheDefaultsAndIsKeptAsideUnderANameNoOtherCopyHas) {
  // Each case pairs the bytes of the file with a part of the logged reason. The nested brackets
  // take only 200 bytes, so the depth limit refuses them and not the size limit; the last case is
  // valid JSON of 12 + 600 = 612 bytes, refused for its size alone.
  const std::pair<std::string, std::string> cases[] = {
      {"", "the file is empty"},
      {"{\"Level\": 4,", "parse error"},
      {"not json at all", "parse error"},
      {"[1]", "JSON array, not an object"},
      {"null", "JSON null, not an object"},
      {std::string(100, '[') + std::string(100, ']'), "nesting deeper than 64 levels"},
      {"{\"Title\": \"\xff\"}", "invalid string"},
      {"{\"Level\": 1}" + std::string(600, ' '), "larger than 512 bytes"},
  };
  std::vector<std::string> kept;
  for (const auto& [bytes, reason] : cases) {
    SCOPED_TRACE(reason);
    // Replaces the file of defaults that the round before left behind.
    WriteText(FileOf("SeededData"), bytes);
    Engine::LogCapture log;
    auto container = NewContainer();
    // The limit has to be set before the registration, because that is when the file is read.
    container->SetMaxFileBytes(512);
    container->RegisterSaveable(std::make_shared<SeededData>());
    std::string aside = "SeededData.sav.corrupt";
    // The first copy has no number. The second round finds one entry in the list and expects the
    // ending .corrupt.1, the eighth expects .corrupt.7.
    if (!kept.empty()) aside.append(".").append(std::to_string(kept.size()));
    kept.push_back(bytes);
    EXPECT_EQ(container->GetData<SeededData>().SerializeData(), DefaultText<SeededData>());
    // With the bad file moved aside, registration puts a new file of defaults in its place.
    EXPECT_EQ(ReadText(FileOf("SeededData")), DefaultText<SeededData>());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, FileOf("SeededData").string() + "\" is unreadable ("));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, reason));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, std::string("kept as \"").append(aside).append("\"")));
  }
  // Every copy still holds the file it was made from.
  EXPECT_EQ(ReadText(Folder() / "SeededData.sav.corrupt"), kept[0]);
  for (std::size_t i = 1; i < kept.size(); ++i)
    EXPECT_EQ(ReadText(Folder() / std::string("SeededData.sav.corrupt.").append(std::to_string(i))), kept[i]) << i;
  // Eight copies and the current file make nine names, so no round left a temporary file or a
  // second copy.
  EXPECT_EQ(FolderNames(Folder()).size(), kept.size() + 1);
}

// A file that cannot be opened or is no file at all says nothing about its contents: it stays
// where and what it is, the record plays with its defaults and is not saved over it.
TEST_F(DataContainerTest, AFileThatCannotBeOpenedOrIsNoRegularFileIsLeftAloneAndNotSavedOver) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> place;
    // It is 0 where the kind of the file is itself the cause and no fault is needed.
    int readError;  // made to fail by the file layer
    std::string cause;
  };
  const auto aFile = [](const std::filesystem::path& p) { WriteText(p, R"({"Level": 4})"); };
  // The device is reached through a symbolic link, so the kind reported in the log is that of the
  // link's target.
  const Case cases[] = {
      {"permission denied", aFile, EACCES, "cannot be read (Permission denied)"},
      {"an I/O error", aFile, EIO, "cannot be read (Input/output error)"},
      {"a folder", [](const auto& p) { std::filesystem::create_directories(p / "inside"); }, 0,
       "cannot be read (it is a folder, not a regular file)"},
      {"a FIFO", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, 0,
       "cannot be read (it is a named pipe (FIFO), not a regular file)"},
      {"a device", [](const auto& p) { std::filesystem::create_symlink("/dev/null", p); }, 0,
       "cannot be read (it is a device, not a regular file)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveTestSupport::TempFolder temp;
    const std::filesystem::path folder = temp.Path() / "Saves", file = folder / "SeededData.sav";
    // The folder must exist first: neither mkfifo nor a symbolic link creates missing parent
    // folders.
    std::filesystem::create_directories(folder);
    c.place(file);
    // Taken without following links, so for the device case the later check proves that the link
    // itself is still there and was not replaced by a file.
    const auto kindBefore = std::filesystem::symlink_status(file).type();
    auto files = std::make_shared<SaveTestSupport::FaultyFileSystem>();
    files->FailReads(c.readError);
    // Starts before the container exists, because the warning is raised during registration.
    Engine::LogCapture log;
    DataContainer container(files, folder);
    container.RegisterSaveable(std::make_shared<SeededData>()).RegisterSaveable(std::make_shared<AllKindsData>());
    EXPECT_EQ(container.GetData<SeededData>().SerializeData(), DefaultText<SeededData>());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning,
                             file.string() + "\" " + c.cause + "; SeededData starts from its defaults and is not saved"));

    container.GetData<SeededData>().Level = 9;
    container.GetData<AllKindsData>().Count = 9;
    // One record that may not be saved is enough to make the result false, although the other one
    // is written.
    EXPECT_FALSE(container.Save());
    EXPECT_TRUE(container.LastSaveFailed());
    EXPECT_EQ(std::filesystem::symlink_status(file).type(), kindBefore);
    // Only the two regular files have text to compare; opening a FIFO that has no writer would
    // block the test.
    if (c.readError != 0) {
      EXPECT_EQ(ReadText(file), R"({"Level": 4})");
    }
    EXPECT_EQ(container.GetData<AllKindsData>().SerializeData(), ReadText(folder / "AllKindsData.sav"))
        << "the other records are saved";
    // No .corrupt copy either: moving a file aside is for contents that were read and found bad.
    EXPECT_EQ(FolderNames(folder), (std::vector<std::string>{"AllKindsData.sav", "SeededData.sav"}));
  }
}

TEST_F(DataContainerTest, AFieldOfTheWrongTypeWarnsAndTheRestOfTheFileLoads) {
  // The file is sound JSON and only one value has the wrong type, so the fault stays with that
  // field: Level keeps its default 3 while Log still gains the 9.
  WriteText(FileOf("SeededData"), R"({"Level": "x", "Log": [9]})");
  Engine::LogCapture log;
  auto container = NewContainer();
  SeededData& d = container->RegisterSaveable(std::make_shared<SeededData>()).GetData<SeededData>();
  EXPECT_EQ(d.Level, 3);
  EXPECT_EQ(d.Log, (std::vector<std::int32_t>{7, 9}));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "SeededData.sav\": 1 value(s) could not be read and kept their defaults"));
  // The detail names the field by its path in the file, with the expected and the found type.
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "/Level: expected int32, found string"));
  // The file stays in place with no copy made, unlike a file that does not parse.
  EXPECT_EQ(FolderNames(Folder()), std::vector<std::string>{"SeededData.sav"});
}

// Waiting for the device is most of a save's cost: the new files of defaults do not wait (a power
// cut that takes them costs no progress), and a save writes, and waits for, only what changed.
TEST_F(DataContainerTest, OnlySavesOfChangedRecordsWriteAndWaitForTheDevice) {
  using Steps = std::vector<std::string>;
  const Steps unflushed = {"create-temporary", "write", "close", "rename"};
  // Counted from 0, the flush of the folder is step 5. The file is flushed before the rename, so
  // the final name never points at contents that have not been sent to the device.
  const Steps flushed = {"create-temporary", "write", "flush", "close", "rename", "flush-folder"};
  auto files = std::make_shared<SaveTestSupport::FaultyFileSystem>();
  auto container = NewContainer(files);
  container->RegisterSaveable(std::make_shared<AllKindsData>()).RegisterSaveable(std::make_shared<SeededData>());
  // Two registrations write two files of defaults, one after the other.
  Steps twice = unflushed;
  twice.insert(twice.end(), unflushed.begin(), unflushed.end());
  EXPECT_EQ(files->StepNames(), twice);

  // The argument -1 breaks no step; the call is here to clear the recorded steps, so that the next
  // check sees this save alone.
  files->FailStep(-1);
  EXPECT_TRUE(container->Save());
  EXPECT_EQ(files->StepNames(), Steps{}) << "nothing changed";
  EXPECT_FALSE(container->LastSaveFailed());

  container->GetData<SeededData>().Level = 9;
  files->FailStep(-1);
  EXPECT_TRUE(container->Save());
  EXPECT_EQ(files->StepNames(), flushed) << "the changed record alone";
  EXPECT_NE(ReadText(FileOf("SeededData")).find("\"Level\": 9"), std::string::npos);

  // The folder's flush fails: the new file is in place but perhaps not on the device, so the next
  // save writes it again although it holds the record.
  container->GetData<SeededData>().Level = 10;
  // Breaks step 5, the flush of the folder, which comes after the rename. That is why the file
  // already shows Level 10 although the save reports failure.
  files->FailStep(5);
  EXPECT_FALSE(container->Save());
  EXPECT_EQ(files->FailedStep(), "flush-folder SeededData.sav");
  EXPECT_NE(ReadText(FileOf("SeededData")).find("\"Level\": 10"), std::string::npos);
  files->FailStep(-1);
  EXPECT_TRUE(container->Save());
  // The record has not changed since the failed save, so these steps come only from the container
  // remembering the flush it still owes.
  EXPECT_EQ(files->StepNames(), flushed);
  files->FailStep(-1);
  EXPECT_TRUE(container->Save());
  EXPECT_EQ(files->StepNames(), Steps{}) << "on the device now";
}

// Each file of a save waits for the device itself; their folder is flushed once, after the last
// of them is in place and before the save returns. When that flush fails, every file it was for
// is written again by the next save, though each already holds its record.
TEST_F(DataContainerTest, TheFilesOfOneSaveShareOneFlushOfTheirFolder) {
  using Steps = std::vector<std::string>;
  const Steps file = {"create-temporary", "write", "flush", "close", "rename"};
  Steps both = file;
  // Two files of five steps take the numbers 0 to 9, which leaves 10 for the shared flush of the
  // folder.
  both.insert(both.end(), file.begin(), file.end());
  both.push_back("flush-folder");
  auto files = std::make_shared<SaveTestSupport::FaultyFileSystem>();
  auto container = NewContainer(files);
  container->RegisterSaveable(std::make_shared<AllKindsData>()).RegisterSaveable(std::make_shared<SeededData>());
  // Each call needs a number that differs from the one before: a record equal to its file is
  // skipped, and the step lists below would not match.
  auto changeBoth = [&](int n) {
    container->GetData<AllKindsData>().Count = n;
    container->GetData<SeededData>().Level = n;
  };

  changeBoth(1);
  files->FailStep(-1);
  EXPECT_TRUE(container->Save());
  EXPECT_EQ(files->StepNames(), both);

  changeBoth(2);
  files->FailStep(10);  // the folder's flush
  EXPECT_FALSE(container->Save());
  // The shared flush is reported under the name of the last file put in place, though it covers
  // both.
  EXPECT_EQ(files->FailedStep(), "flush-folder SeededData.sav");
  EXPECT_TRUE(container->LastSaveFailed());
  files->FailStep(-1);
  EXPECT_TRUE(container->Save());
  EXPECT_EQ(files->StepNames(), both) << "both files again, although they hold their records";
  files->FailStep(-1);
  EXPECT_TRUE(container->Save());
  EXPECT_EQ(files->StepNames(), Steps{});

  // A write that fails after the first file was put in place: that file's name is still flushed.
  changeBoth(3);
  // The first file takes steps 0 to 4; the second is created at 5, written at 6 and flushed at 7.
  files->FailStep(7);  // the second file's own flush
  EXPECT_FALSE(container->Save());
  Steps firstThenFailed = file;
  // After the failed flush the second file is closed but never renamed, and the folder is still
  // flushed for the sake of the first.
  firstThenFailed.insert(firstThenFailed.end(), {"create-temporary", "write", "flush", "close", "flush-folder"});
  EXPECT_EQ(files->StepNames(), firstThenFailed);
  EXPECT_NE(ReadText(FileOf("AllKindsData")).find("\"Count\": 3"), std::string::npos);
}

// What a file holds decides, not what the container last wrote: a file changed or removed behind
// its back is written again although its record did not change.
TEST_F(DataContainerTest, AFileThatNoLongerHoldsItsRecordIsWrittenAgainBySave) {
  const std::string text = DefaultText<SeededData>();
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> change;
  };
  // The cases one byte longer and one byte shorter show that a matching beginning is not enough:
  // the file must equal the record's text exactly.
  const Case cases[] = {
      {"edited", [](const auto& p) { WriteText(p, "{}"); }},
      {"one byte longer", [&](const auto& p) { WriteText(p, text + " "); }},
      {"one byte shorter", [&](const auto& p) { WriteText(p, text.substr(0, text.size() - 1)); }},
      {"removed", [](const auto& p) { std::filesystem::remove(p); }},
      {"removed with its folder", [](const auto& p) { std::filesystem::remove_all(p.parent_path()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(Folder());  // each case starts from the defaults
    auto container = NewContainer();
    container->RegisterSaveable(std::make_shared<SeededData>());
    // Happens after registration, so the record and what the container last wrote still agree;
    // only the disk differs.
    c.change(FileOf("SeededData"));
    // In the last case the folder is gone as well, so the save has to make it again before it can
    // write.
    EXPECT_TRUE(container->Save());
    EXPECT_EQ(ReadText(FileOf("SeededData")), text);
  }
}

TEST_F(DataContainerTest, TemporaryFilesLeftByAKilledSaveAreRemovedAtRegistration) {
  // The name is that of the record's file, then .tmp- and a random part, which marks it as a
  // leftover to remove.
  WriteText(Folder() / "SeededData.sav.tmp-Ab12Cd", "{\"Lev");
  WriteText(Folder() / "SeededData.sav.tmp-", "not ours: no random part");
  WriteText(Folder() / "Notes.txt", "kept");
  // Registration alone does the clearing; no save is called. The file without a random part and
  // the unrelated one must both stay.
  NewContainer()->RegisterSaveable(std::make_shared<SeededData>());
  EXPECT_EQ(FolderNames(Folder()), (std::vector<std::string>{"Notes.txt", "SeededData.sav", "SeededData.sav.tmp-"}));
}

TEST_F(DataContainerTest, AFailedWriteAtRegistrationIsLoggedAndTheNextSaveWritesTheFile) {
  auto files = std::make_shared<SaveTestSupport::FaultyFileSystem>();
  files->FailStep(1);  // the write of the new file (step 0 creates it)
  Engine::LogCapture log;
  auto container = NewContainer(files);
  // A failed write does not throw here: the record is usable with its defaults and only the log
  // tells of the failure.
  container->RegisterSaveable(std::make_shared<SeededData>());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Cannot write \"" + FileOf("SeededData").string() + "\": writing failed"));
  EXPECT_EQ(container->GetData<SeededData>().Level, 3);
  // The temporary file of the failed write is removed too, which leaves the folder empty.
  EXPECT_EQ(FolderNames(Folder()), std::vector<std::string>{});
  // The fault was for a single step and is spent. The record has not changed, but its file is
  // missing, and that is reason enough to write it.
  container->Save();
  EXPECT_EQ(ReadText(FileOf("SeededData")), DefaultText<SeededData>());
}

// Saves two records with one failing step, for every step of writing both files in turn.
TEST_F(DataContainerTest, EveryFailingWriteStepKeepsTheOldFileAndLogsTheError) {
  // In the order of registration, which is also the order of writing; the index arithmetic below
  // depends on it.
  const std::vector<std::string> names = {"AllKindsData", "SeededData"};
  std::set<std::string> failedSteps;
  int step = 0;
  // There is no upper bound here: the loop ends at the first step number that a complete save
  // never reaches.
  for (;; ++step) {
    SCOPED_TRACE("failing step " + std::to_string(step));
    // A new folder for each step, so that what one failure leaves behind cannot affect the next.
    SaveTestSupport::TempFolder temp;
    const std::filesystem::path folder = temp.Path() / "Saves";
    auto files = std::make_shared<SaveTestSupport::FaultyFileSystem>();
    DataContainer container(files, folder);
    container.RegisterSaveable(std::make_shared<AllKindsData>()).RegisterSaveable(std::make_shared<SeededData>());
    container.GetData<AllKindsData>().Count = 1;
    container.GetData<SeededData>().Level = 1;
    // Gives both files a known state other than the defaults, so an old file can be told from a
    // new one and from one written afresh.
    container.Save();
    std::vector<std::string> oldText, newText;
    for (const auto& name : names) oldText.push_back(ReadText(folder / (name + ".sav")));
    container.GetData<AllKindsData>().Count = 2;
    // The new text is much longer than the old one, so a file that was only partly written would
    // match neither.
    container.GetData<AllKindsData>().Tags.assign(50, "a longer file than before");
    container.GetData<SeededData>().Level = 2;
    // Taken before the save, from the records themselves, so the expected text does not depend on
    // what reached the disk.
    newText = {container.GetData<AllKindsData>().SerializeData(), container.GetData<SeededData>().SerializeData()};

    // Counting starts again here, which makes step 0 the first step of the coming save and not one
    // of the registration.
    files->FailStep(step);
    Engine::LogCapture log;
    const bool saved = container.Save();
    std::string error;
    for (const auto& line : log.Lines())
      if (line.level == Engine::LogLevel::Error) error += line.text;
    EXPECT_EQ(container.LastSaveFailed(), !saved);
    if (files->FailedStep().empty()) {  // every step has had its turn
      EXPECT_TRUE(saved);
      EXPECT_EQ(error, "");
      break;
    }
    EXPECT_FALSE(saved);
    // Keeps the part before the space: "flush-folder SeededData.sav" is stored as "flush-folder".
    failedSteps.insert(files->FailedStep().substr(0, files->FailedStep().find(' ')));
    // Index of the file whose step failed. The flush of the folder carries the second file's name
    // and so gives 1.
    const std::size_t failed = files->FailedStep().find("SeededData") != std::string::npos ? 1 : 0;
    // Of the steps that can fail, only this one comes after the renames, so here the files hold
    // the new text in spite of the error.
    const bool renamed = files->FailedStep().rfind("flush-folder", 0) == 0;
    // The one folder flush after both files are in place names them both.
    const std::string named = renamed ? "Cannot write \"" + (folder / "AllKindsData.sav").string() + "\", \"" +
                                            (folder / "SeededData.sav").string() + "\": flushing the folder"
                                      : "Cannot write \"" + (folder / (names[failed] + ".sav")).string() + "\"";
    EXPECT_NE(error.find(named), std::string::npos) << error;
    EXPECT_NE(error.find("failed (No space left on device)"), std::string::npos) << error;
    for (std::size_t i = 0; i < names.size(); ++i) {
      // A failed write ends the save. At step 2 the first file fails and both keep the old text;
      // at step 7 the first is new and the second old; at step 10 both are new.
      const bool written = i < failed || (i == failed && renamed);
      EXPECT_EQ(ReadText(folder / (names[i] + ".sav")), written ? newText[i] : oldText[i]) << names[i];
    }
    // No temporary file may be left, whichever step failed.
    EXPECT_EQ(FolderNames(folder), (std::vector<std::string>{"AllKindsData.sav", "SeededData.sav"}));
  }
  EXPECT_EQ(step, 11);  // five steps per file, then one flush of the folder for both
  // Guards the loop itself: each kind of step must have been the failing one at least once.
  EXPECT_EQ(failedSteps, (std::set<std::string>{"create-temporary", "write", "flush", "close", "rename", "flush-folder"}));
}

// A disk that refuses every write, save after save, and then takes them again.
TEST_F(DataContainerTest, SavesOnADiskThatRefusesThemAreLoggedOnceKeepTheFilesAndWorkWhenItTakesThemAgain) {
  struct Case {
    const char* step;
    int error;
    const char* logged;
  };
  const Case cases[] = {
      {"create-temporary", EROFS, "creating a temporary file failed (Read-only file system)"},
      {"create-temporary", EACCES, "creating a temporary file failed (Permission denied)"},
      {"write", ENOSPC, "writing failed (No space left on device)"},
      {"flush", EIO, "flushing failed (Input/output error)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    SaveTestSupport::TempFolder temp;
    const std::filesystem::path folder = temp.Path() / "Saves";
    auto files = std::make_shared<SaveTestSupport::FaultyFileSystem>();
    DataContainer container(files, folder);
    // SeededData is registered first, so it is the file that each refused save stops at and the
    // one named in the log.
    container.RegisterSaveable(std::make_shared<SeededData>()).RegisterSaveable(std::make_shared<AllKindsData>());
    const std::string before = ReadText(folder / "SeededData.sav");

    files->FailEvery(c.step, c.error);
    // Starts after the registrations, so the count below covers only the three saves.
    Engine::LogCapture log;
    for (int save = 0; save < 3; ++save) {
      // A new value for each save, 10, 11 and then 12, so that there is something to write each
      // time.
      container.GetData<SeededData>().Level = 10 + save;
      EXPECT_FALSE(container.Save()) << "save " << save;
      EXPECT_TRUE(container.LastSaveFailed());
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1) << "one line for one cause";
    const std::string file = (folder / "SeededData.sav").string();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, std::string("Cannot write \"").append(file).append("\": ") + c.logged));
    EXPECT_EQ(ReadText(folder / "SeededData.sav"), before);
    EXPECT_EQ(FolderNames(folder), (std::vector<std::string>{"AllKindsData.sav", "SeededData.sav"}));

    // Lifts the fault. The record needs no further change, because its file still lacks the last
    // value.
    files->FailEvery("", 0);
    EXPECT_TRUE(container.Save());
    EXPECT_FALSE(container.LastSaveFailed());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Saving works again"));
    // The file goes straight from its defaults to 12; the values of the two earlier refused saves
    // were replaced in memory.
    EXPECT_NE(ReadText(folder / "SeededData.sav").find("\"Level\": 12"), std::string::npos);
  }
}

// The reader refuses files over the limit, so the writer never makes one: a record grown too
// large keeps its last file that fits, and the records after it are still saved.
TEST_F(DataContainerTest, ARecordThatWouldBeWrittenLargerThanTheReaderTakesKeepsItsOldFile) {
  auto container = NewContainer();
  container->RegisterSaveable(std::make_shared<AllKindsData>()).RegisterSaveable(std::make_shared<SeededData>());
  AllKindsData& all = container->GetData<AllKindsData>();
  all.Count = 5;
  // Measured with a Count of one digit, so the limit is exactly the size of the file that the next
  // save writes.
  const std::size_t limit = all.SerializeData().size();
  container->SetMaxFileBytes(limit);
  ASSERT_TRUE(container->Save()) << "a file of exactly the limit is written";
  const std::string fits = ReadText(FileOf("AllKindsData"));

  all.Count = 55;  // one byte more
  container->GetData<SeededData>().Level = 8;
  Engine::LogCapture log;
  EXPECT_FALSE(container->Save());
  // The second refusal returns false again but adds no line to the log.
  EXPECT_FALSE(container->Save());
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "AllKindsData is not saved: its file would hold " +
                                                        std::to_string(limit + 1) + " bytes, more than the " +
                                                        std::to_string(limit) + " a save file may hold"));
  EXPECT_EQ(ReadText(FileOf("AllKindsData")), fits);
  // Unlike a failing disk, a record that is too large does not end the save: the one registered
  // after it is still written.
  EXPECT_NE(ReadText(FileOf("SeededData")).find("\"Level\": 8"), std::string::npos);

  // What was written reads back whole at the next start.
  Engine::LogCapture restartLog;
  auto restarted = NewContainer();
  // The same limit as for writing, set before the registration reads the file.
  restarted->SetMaxFileBytes(limit);
  restarted->RegisterSaveable(std::make_shared<AllKindsData>());
  // 5 comes from the last file that fitted; the 55 was never written.
  EXPECT_EQ(restarted->GetData<AllKindsData>().Count, 5);
  EXPECT_EQ(restartLog.Count(Engine::LogLevel::Warning), 0);
}

// Where the folder of the saves cannot be made, one line names the path and the real cause.
TEST_F(DataContainerTest, AFolderThatCannotBeMadeIsNamedOnceWithItsRealCause) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path& dataFolder)> place;
    int folderError;
    // DATA stands for the data folder, whose path is known only once the temporary folder exists.
    std::string logged;  // after "Cannot create the folder \"<data>/Saves\""
  };
  const Case cases[] = {
      {"the data folder is a file", [](const auto& p) { WriteText(p, "x"); }, 0, ": \"DATA\" is a file, not a folder"},
      {"a file above it", [](const auto& p) { WriteText(p.parent_path(), "x"); }, 0,
       ": \"DATA/..\" is a file, not a folder"},
      {"a read-only file system", [](const auto& p) { std::filesystem::create_directories(p); }, EROFS,
       " (Read-only file system)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveTestSupport::TempFolder temp;
    // The extra level gives the second case a parent folder it can replace with a file while the
    // temporary folder stays usable.
    const std::filesystem::path data = temp.Path() / "up" / "data", folder = data / "Saves";
    c.place(data);
    auto files = std::make_shared<SaveTestSupport::FaultyFileSystem>();
    // Only the read-only case uses a made-up error; in the other two the file standing in the way
    // is what stops the folder.
    files->FailFolders(c.folderError);
    Engine::LogCapture log;
    DataContainer container(files, folder);
    // Both registrations and both saves below need the folder, yet together they may log just one
    // error.
    container.RegisterSaveable(std::make_shared<SeededData>()).RegisterSaveable(std::make_shared<AllKindsData>());
    EXPECT_FALSE(container.Save());
    EXPECT_FALSE(container.Save());

    std::string logged = c.logged;
    // The longer mark has to be replaced first: it begins with DATA, so the next line would
    // otherwise turn it into the data folder followed by "/..". The 7 and the 4 are the lengths of
    // the two marks.
    if (auto at = logged.find("DATA/.."); at != std::string::npos) logged.replace(at, 7, data.parent_path().string());
    if (auto at = logged.find("DATA"); at != std::string::npos) logged.replace(at, 4, data.string());
    // An assertion that ends the test, because the message below reads the first line of the log.
    ASSERT_EQ(log.Count(Engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, std::string("Cannot create the folder \"").append(folder.string()) + "\"" + logged))
        << log.Lines()[0].text;
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "No such file or directory"));
    // Without a folder the record still starts from its defaults and can be used in memory.
    EXPECT_EQ(container.GetData<SeededData>().Level, 3);
  }
}

TEST(DataContainerLocation, TheDefaultContainerKeepsItsFilesInSavesUnderThePersistentDataFolder) {
  SaveTestSupport::TempFolder temp;
  Engine::RuntimeContext runtime;
  // Must come before the container is made, since the default constructor takes its folder from
  // this path.
  Engine::PersistentDataPath::SetOverride(temp.Path());
  EXPECT_EQ(DataContainer::SaveLocation(), temp.Path() / "Saves");
  {
    // No save is called in this block; the file checked below is the one that registration writes.
    DataContainer container;
    container.RegisterSaveable(std::make_shared<SeededData>());
  }
  EXPECT_EQ(ReadText(temp.Path() / "Saves" / "SeededData.sav"), DefaultText<SeededData>());
}
