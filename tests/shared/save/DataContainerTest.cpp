// The save container: registration, the two errors, saving and loading, unreadable files and
// failing writes.
#include <gtest/gtest.h>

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

template <typename T>
std::string DefaultText() {
  T record;
  record.InitDefaultData();
  return record.SerializeData();
}

class DataContainerTest : public ::testing::Test {
 protected:
  std::filesystem::path Folder() const { return temp_.Path() / "Saves"; }
  std::filesystem::path FileOf(const std::string& name) const { return Folder() / (name + ".sav"); }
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
  EXPECT_EQ(&container->GetData<AllKindsData>(), all.get());
  EXPECT_EQ(all->Count, 0);
}

TEST_F(DataContainerTest, RegisteringTwiceAndReadingAnUnregisteredTypeRaiseTheContainerErrors) {
  auto container = NewContainer();
  auto first = std::make_shared<AllKindsData>();
  container->RegisterSaveable(first);
  try {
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
    auto restarted = NewContainer();
    EXPECT_EQ(restarted->RegisterSaveable(std::make_shared<SeededData>()).GetData<SeededData>().Level, 3);
  }
  container->Save();
  auto restarted = NewContainer();
  SeededData& loaded = restarted->RegisterSaveable(std::make_shared<SeededData>()).GetData<SeededData>();
  EXPECT_EQ(loaded.Level, 42);
  EXPECT_EQ(loaded.Items, container->GetData<SeededData>().Items);
}

TEST_F(DataContainerTest, LoadAllRereadsEveryRecordIntoTheSameInstances) {
  auto container = NewContainer();
  auto seeded = std::make_shared<SeededData>();
  container->RegisterSaveable(std::make_shared<AllKindsData>()).RegisterSaveable(seeded);
  seeded->Level = 50;
  WriteText(FileOf("SeededData"), R"({"Log": [8]})");  // an older file without "Level"
  container->LoadAll();
  EXPECT_EQ(&container->GetData<SeededData>(), seeded.get());
  EXPECT_EQ(seeded->Level, 3);
  EXPECT_EQ(seeded->Log, (std::vector<std::int32_t>{7, 8}));
  container->Save();  // writes the missing field
  EXPECT_NE(ReadText(FileOf("SeededData")).find("\"Level\": 3"), std::string::npos);
}

TEST_F(DataContainerTest, AnUnreadableFileLoadsTheDefaultsAndIsKeptAside) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "the file is empty"},
      {"{\"Level\": 4,", "parse error"},
      {"not json at all", "parse error"},
      {"[1]", "JSON array, not an object"},
      {"null", "JSON null, not an object"},
      {std::string(100, '[') + std::string(100, ']'), "nesting deeper than 64 levels"},
      {"{\"Title\": \"\xff\"}", "invalid string"},
  };
  for (const auto& [bytes, reason] : cases) {
    SCOPED_TRACE(reason);
    WriteText(FileOf("SeededData"), bytes);
    Engine::LogCapture log;
    auto container = NewContainer();
    container->RegisterSaveable(std::make_shared<SeededData>());
    EXPECT_EQ(container->GetData<SeededData>().SerializeData(), DefaultText<SeededData>());
    EXPECT_EQ(ReadText(FileOf("SeededData") += ".corrupt"), bytes);  // the latest bad file
    EXPECT_EQ(ReadText(FileOf("SeededData")), DefaultText<SeededData>());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, FileOf("SeededData").string() + "\" is unreadable (")) ;
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, reason));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "kept as \"SeededData.sav.corrupt\""));
  }
}

TEST_F(DataContainerTest, AFileThatCannotBeReadLoadsTheDefaults) {
  WriteText(FileOf("SeededData"), R"({"Level": 4})");
  auto files = std::make_shared<SaveTestSupport::FaultyFileSystem>();
  files->FailReads(EIO);
  Engine::LogCapture log;
  auto container = NewContainer(files);
  EXPECT_EQ(container->RegisterSaveable(std::make_shared<SeededData>()).GetData<SeededData>().Level, 3);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "cannot be read: Input/output error"));
  EXPECT_EQ(ReadText(FileOf("SeededData") += ".corrupt"), R"({"Level": 4})");
}

TEST_F(DataContainerTest, AFieldOfTheWrongTypeWarnsAndTheRestOfTheFileLoads) {
  WriteText(FileOf("SeededData"), R"({"Level": "x", "Log": [9]})");
  Engine::LogCapture log;
  auto container = NewContainer();
  SeededData& d = container->RegisterSaveable(std::make_shared<SeededData>()).GetData<SeededData>();
  EXPECT_EQ(d.Level, 3);
  EXPECT_EQ(d.Log, (std::vector<std::int32_t>{7, 9}));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "SeededData.sav\": 1 value(s) could not be read and kept their defaults"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "/Level: expected int32, found string"));
  EXPECT_EQ(FolderNames(Folder()), std::vector<std::string>{"SeededData.sav"});
}

TEST_F(DataContainerTest, TemporaryFilesLeftByAKilledSaveAreRemovedAtRegistration) {
  WriteText(Folder() / "SeededData.sav.tmp-Ab12Cd", "{\"Lev");
  WriteText(Folder() / "SeededData.sav.tmp-", "not ours: no random part");
  WriteText(Folder() / "Notes.txt", "kept");
  NewContainer()->RegisterSaveable(std::make_shared<SeededData>());
  EXPECT_EQ(FolderNames(Folder()), (std::vector<std::string>{"Notes.txt", "SeededData.sav", "SeededData.sav.tmp-"}));
}

TEST_F(DataContainerTest, AFailedWriteAtRegistrationIsLoggedAndTheNextSaveWritesTheFile) {
  auto files = std::make_shared<SaveTestSupport::FaultyFileSystem>();
  files->FailStep(1);  // the write of the new file (step 0 creates it)
  Engine::LogCapture log;
  auto container = NewContainer(files);
  container->RegisterSaveable(std::make_shared<SeededData>());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Cannot write \"" + FileOf("SeededData").string() + "\": writing failed"));
  EXPECT_EQ(container->GetData<SeededData>().Level, 3);
  EXPECT_EQ(FolderNames(Folder()), std::vector<std::string>{});
  container->Save();
  EXPECT_EQ(ReadText(FileOf("SeededData")), DefaultText<SeededData>());
}

// Saves two records with one failing step, for every step of writing both files in turn.
TEST_F(DataContainerTest, EveryFailingWriteStepKeepsTheOldFileAndReportsTheError) {
  const std::vector<std::string> names = {"AllKindsData", "SeededData"};
  std::set<std::string> failedSteps;
  int step = 0;
  for (;; ++step) {
    SCOPED_TRACE("failing step " + std::to_string(step));
    SaveTestSupport::TempFolder temp;
    const std::filesystem::path folder = temp.Path() / "Saves";
    auto files = std::make_shared<SaveTestSupport::FaultyFileSystem>();
    DataContainer container(files, folder);
    container.RegisterSaveable(std::make_shared<AllKindsData>()).RegisterSaveable(std::make_shared<SeededData>());
    container.GetData<AllKindsData>().Count = 1;
    container.GetData<SeededData>().Level = 1;
    container.Save();
    std::vector<std::string> oldText, newText;
    for (const auto& name : names) oldText.push_back(ReadText(folder / (name + ".sav")));
    container.GetData<AllKindsData>().Count = 2;
    container.GetData<AllKindsData>().Tags.assign(50, "a longer file than before");
    container.GetData<SeededData>().Level = 2;
    newText = {container.GetData<AllKindsData>().SerializeData(), container.GetData<SeededData>().SerializeData()};

    files->FailStep(step);
    std::string error;
    try {
      container.Save();
    } catch (const Engine::Error& e) {
      error = e.what();
    }
    if (files->FailedStep().empty()) {  // every step has had its turn
      EXPECT_EQ(error, "");
      break;
    }
    failedSteps.insert(files->FailedStep().substr(0, files->FailedStep().find(' ')));
    const std::size_t failed = files->FailedStep().find("SeededData") != std::string::npos ? 1 : 0;
    const bool renamed = files->FailedStep().rfind("flush-folder", 0) == 0;
    EXPECT_NE(error.find("Cannot write \"" + (folder / (names[failed] + ".sav")).string() + "\""), std::string::npos) << error;
    EXPECT_NE(error.find("failed (No space left on device)"), std::string::npos) << error;
    for (std::size_t i = 0; i < names.size(); ++i) {
      const bool written = i < failed || (i == failed && renamed);
      EXPECT_EQ(ReadText(folder / (names[i] + ".sav")), written ? newText[i] : oldText[i]) << names[i];
    }
    EXPECT_EQ(FolderNames(folder), (std::vector<std::string>{"AllKindsData.sav", "SeededData.sav"}));
  }
  EXPECT_EQ(step, 12);  // six steps per file
  EXPECT_EQ(failedSteps, (std::set<std::string>{"create-temporary", "write", "flush", "close", "rename", "flush-folder"}));
}

TEST(DataContainerLocation, TheDefaultContainerKeepsItsFilesInSavesUnderThePersistentDataFolder) {
  SaveTestSupport::TempFolder temp;
  Engine::RuntimeContext runtime;
  Engine::PersistentDataPath::SetOverride(temp.Path());
  EXPECT_EQ(DataContainer::SaveLocation(), temp.Path() / "Saves");
  {
    DataContainer container;
    container.RegisterSaveable(std::make_shared<SeededData>());
  }
  EXPECT_EQ(ReadText(temp.Path() / "Saves" / "SeededData.sav"), DefaultText<SeededData>());
}
