// The preferences: typed values in memory, the text of their file, and the file in a data folder
// that outlives the program, whatever a person or a crash left in it.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/FilePreferences.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/PosixFileSystem.h"
#include "engine/platform/PreferencesFile.h"

using namespace Engine;

namespace {

// The real file layer, except that renames (the step that puts a written file in place) or
// reads fail on demand with the given error.
class FailingFiles final : public IFileSystem {
 public:
  // Both hold an errno value, and 0 lets the call through to the real layer. A test can change
  // them between two calls, also for a store that is already running.
  int renameError = 0;
  int readError = 0;

  bool Exists(const std::filesystem::path& p) override { return real_.Exists(p); }
  FileKind KindOf(const std::filesystem::path& p) override { return real_.KindOf(p); }
  FileResult CreateDirectories(const std::filesystem::path& p) override { return real_.CreateDirectories(p); }
  FileResult ReadFile(const std::filesystem::path& p, std::string& contents, std::size_t maxBytes) override {
    // An injected failure returns before the real layer is called, so contents stays as the caller
    // passed it.
    return readError ? FileResult::Failed(readError) : real_.ReadFile(p, contents, maxBytes);
  }
  FileResult ListDirectory(const std::filesystem::path& p, std::vector<std::string>& names) override {
    return real_.ListDirectory(p, names);
  }
  FileResult CreateTemporary(const std::filesystem::path& d, const std::string& prefix, FileHandle& h,
                             std::filesystem::path& created) override {
    return real_.CreateTemporary(d, prefix, h, created);
  }
  FileResult Write(FileHandle h, std::string_view data) override { return real_.Write(h, data); }
  FileResult Flush(FileHandle h) override { return real_.Flush(h); }
  FileResult Close(FileHandle h) override { return real_.Close(h); }
  FileResult Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    // By this step the temporary file has really been written. Failing here leaves the target
    // untouched and a temporary for the writer to clear away.
    return renameError ? FileResult::Failed(renameError) : real_.Rename(from, to);
  }
  FileResult SyncDirectory(const std::filesystem::path& p) override { return real_.SyncDirectory(p); }
  FileResult Remove(const std::filesystem::path& p) override { return real_.Remove(p); }

 private:
  PosixFileSystem real_;
};

// A data folder of its own, removed afterwards; Start() is one start of the program.
class PreferencesFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "stickstride-preferences-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it gets the string's own buffer, and folder_
    // is taken from it afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path File() const { return folder_ / "Preferences.json"; }
  // Each call builds a new store that knows only what the file holds. All of them share files_, so
  // an error set there also applies to stores started later.
  std::unique_ptr<FilePreferences> Start() { return std::make_unique<FilePreferences>(files_, File()); }
  // The stream is a temporary and closes at the end of the statement, so the text is in the file
  // before a following Start reads it.
  void Place(const std::string& text) const { std::ofstream(File(), std::ios::binary) << text; }
  std::string Text() const {
    std::ifstream in(File(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder_)) names.push_back(e.path().filename().string());
    // Directory order is unspecified, so the names are sorted before tests compare them.
    std::sort(names.begin(), names.end());
    return names;
  }

  std::filesystem::path folder_;
  std::shared_ptr<FailingFiles> files_ = std::make_shared<FailingFiles>();
};

}  // namespace

TEST(PreferenceStore, EachKeyHoldsOneKindAndOtherKindsReadAsTheirDefault) {
  MemoryPreferences prefs;
  EXPECT_FALSE(prefs.HasKey("volume"));
  EXPECT_EQ(prefs.GetInt("volume", 7), 7);

  prefs.SetFloat("volume", 0.25f);
  EXPECT_TRUE(prefs.HasKey("volume"));
  EXPECT_FLOAT_EQ(prefs.GetFloat("volume", 1.0f), 0.25f);
  EXPECT_EQ(prefs.GetInt("volume", 7), 7);  // a float is not an int
  EXPECT_EQ(prefs.GetString("volume", "none"), "none");

  prefs.SetString("volume", "loud");  // another kind replaces it
  EXPECT_EQ(prefs.GetString("volume"), "loud");
  EXPECT_FLOAT_EQ(prefs.GetFloat("volume", 1.0f), 1.0f);

  prefs.DeleteKey("volume");
  // Deleting a key that was never set is allowed and changes nothing.
  prefs.DeleteKey("never set");
  EXPECT_FALSE(prefs.HasKey("volume"));
  EXPECT_TRUE(prefs.values().empty());
}

TEST(PreferenceStore, NumbersNoFileCouldKeepAreRefusedWithAWarning) {
  MemoryPreferences prefs;
  prefs.SetFloat("gain", 2.0f);
  LogCapture log;
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity()})
    prefs.SetFloat("gain", bad);
  EXPECT_FLOAT_EQ(prefs.GetFloat("gain"), 2.0f);
  // One warning for each refused value, and the 2.0 set before them is still there.
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"gain\" is not set"));
}

TEST(PreferencesFileText, WritesSortedKeysWithTheirKindsAndReadsThemBackExactly) {
  // Awkward values on purpose: a float with no fraction, the largest float, the smallest int, and
  // a string with quotes that need escaping. The keys are given out of order to show the sorting.
  PreferenceStore::Values values{{"zoom", 0.1f}, {"isVibrationEnabledKey", 0}, {"name", std::string("Ana \"A\"")},
                                 {"whole", 2.0f}, {"big", std::numeric_limits<float>::max()},
                                 {"low", std::numeric_limits<int>::min()}};
  const std::string text = PreferencesFile::Write(values);
  // Floats get a short text that reads back to the same value: 0.1f is written as 0.1, not
  // 0.100000001. The ".0" in 2.0 is what tells the reader it is a float and not an int.
  EXPECT_EQ(text,
            "{\n"
            "  \"big\": 3.4028235e+38,\n"
            "  \"isVibrationEnabledKey\": 0,\n"
            "  \"low\": -2147483648,\n"
            "  \"name\": \"Ana \\\"A\\\"\",\n"
            "  \"whole\": 2.0,\n"
            "  \"zoom\": 0.1\n"
            "}");
  PreferencesFile::Contents back = PreferencesFile::Read(text);
  EXPECT_TRUE(back.fault.empty());
  EXPECT_TRUE(back.skipped.empty());
  EXPECT_EQ(back.values, values);  // 2.0 stays a float, the largest float stays finite
  EXPECT_EQ(PreferencesFile::Write(PreferenceStore::Values{}), "{}");
}

TEST(PreferencesFileText, ATextThatIsNoObjectOfPreferencesGivesNothingAndSaysWhy) {
  struct Case {
    std::string text;
    std::string fault;
  };
  // Each fault is a part of the expected message, found by search, so the parser's own details may
  // differ. The hundred nested arrays are well-formed JSON and are refused for passing the limit
  // of 64 levels.
  const std::vector<Case> cases = {
      {"", "the file is empty"},
      {"{\"isVibrationEnabledKey\": 0", "parse error"},  // torn by a crash of an older writer
      {"{\"a\": 1,}", "parse error"},
      {"\xff\xfe{}", "parse error"},
      {"{\"k\": \"\xc3\x28\"}", "parse error"},  // not UTF-8
      {std::string(100, '[') + std::string(100, ']'), "nesting deeper than 64 levels"},
      {"[1, 2]", "it holds array, not an object of preferences"},
      {"\"isVibrationEnabledKey\"", "it holds string, not an object of preferences"},
      {"null", "it holds null, not an object of preferences"},
  };
  for (const Case& c : cases) {
    PreferencesFile::Contents read = PreferencesFile::Read(c.text);
    EXPECT_NE(read.fault.find(c.fault), std::string::npos) << c.text << " gave: " << read.fault;
    EXPECT_TRUE(read.values.empty()) << c.text;
  }
}

TEST(PreferencesFileText, MembersThatCannotBePreferencesAreLeftOutAndTheRestKept) {
  // The numbers sit just past the limits: 2147483648 is one above the largest int, -2147483649 one
  // below the smallest, and 1e39 is over the largest float of about 3.4e38. 18446744073709551615
  // fits only an unsigned 64-bit number, and must be skipped rather than wrap round to -1.
  PreferencesFile::Contents read = PreferencesFile::Read(
      "{\"on\": true, \"level\": 3, \"list\": [1], \"huge\": 2147483648, \"tiny\": -2147483649, \"far\": 1e39,"
      " \"inner\": {\"a\": 1}, \"none\": null, \"name\": \"x\", \"level\": 4, \"max\": 18446744073709551615}");
  EXPECT_TRUE(read.fault.empty());
  EXPECT_EQ(read.values, (PreferenceStore::Values{{"level", 4}, {"name", std::string("x")}}));  // the last "level" wins
  // Skipped members are listed in the order they stand in the file, each with its reason.
  EXPECT_EQ(read.skipped, (std::vector<std::string>{
                              "\"on\" (boolean, where a number or a string belongs)",
                              "\"list\" (array, where a number or a string belongs)",
                              "\"huge\" (a whole number beyond the range of an int)",
                              "\"tiny\" (a whole number beyond the range of an int)",
                              "\"far\" (a number beyond the range of a float)",
                              "\"inner\" (object, where a number or a string belongs)",
                              "\"none\" (null, where a number or a string belongs)",
                              "\"max\" (a whole number beyond the range of an int)",
                          }));
}

TEST_F(PreferencesFileTest, ValuesSetInOneRunAreThereInTheNext) {
  {
    // The inner block ends the first store's life before the second one starts, like one run of
    // the program after another.
    auto first = Start();
    EXPECT_FALSE(std::filesystem::exists(File())) << "nothing is written before a change";
    first->SetInt("isVibrationEnabledKey", 0);
    first->SetFloat("volume", 0.5f);
    first->SetString("player", "Ana");
    EXPECT_FALSE(first->lastWriteFailed());
  }
  auto second = Start();
  EXPECT_EQ(second->GetInt("isVibrationEnabledKey", 1), 0);
  EXPECT_FLOAT_EQ(second->GetFloat("volume"), 0.5f);
  EXPECT_EQ(second->GetString("player"), "Ana");

  second->DeleteKey("player");
  // The second store is still alive here, so the deletion reached the file at the call itself and
  // did not wait for the store to be destroyed.
  EXPECT_FALSE(Start()->HasKey("player"));
  EXPECT_EQ(Names(), std::vector<std::string>{"Preferences.json"}) << "no temporary file is left behind";
}

TEST_F(PreferencesFileTest, ASetThatChangesNothingWritesNothing) {
  auto prefs = Start();
  prefs->SetInt("isVibrationEnabledKey", 1);
  const auto written = std::filesystem::last_write_time(File());
  files_->renameError = EIO;  // any write from now on would fail and log
  LogCapture log;
  prefs->SetInt("isVibrationEnabledKey", 1);
  prefs->DeleteKey("missing");
  EXPECT_TRUE(log.Lines().empty());
  // Together with the empty log, the unchanged time shows that no write was even tried; one that
  // failed at the rename would have left the time alone but logged an error.
  EXPECT_EQ(std::filesystem::last_write_time(File()), written);
}

TEST_F(PreferencesFileTest, AnUnusableFileGivesTheDefaultsWithOneWarningAndIsReplacedAtTheNextChange) {
  // These range from an empty file to valid JSON of the wrong kind, such as "0". The last is one
  // byte over the largest size accepted, so it tests the size limit and not the parser.
  const std::vector<std::string> bad = {"", "{\"isVibrationEnabledKey\": 0", "not json at all", "[0]", "0",
                                        std::string(70, '{'), std::string(PreferencesFile::MAX_FILE_BYTES + 1, ' ')};
  for (const std::string& text : bad) {
    Place(text);
    // A new capture for each text, so the count of one warning holds for that file alone.
    LogCapture log;
    auto prefs = Start();
    // Messages show just the first 40 characters, since the last text is longer than the largest
    // allowed file.
    EXPECT_EQ(prefs->GetInt("isVibrationEnabledKey", 1), 1) << text.substr(0, 40);
    EXPECT_TRUE(prefs->values().empty());
    // ASSERT and not EXPECT, because the lines below index the first entry.
    ASSERT_EQ(log.Lines().size(), 1u) << text.substr(0, 40);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_NE(log.Lines()[0].text.find("Preferences file \"" + File().string() + "\""), std::string::npos);
    EXPECT_NE(log.Lines()[0].text.find("every preference starts from its default"), std::string::npos);

    // Stores 0 where reads fall back to 1, so the 0 found by the next start can only have come
    // from the file.
    prefs->SetInt("isVibrationEnabledKey", 0);
    EXPECT_EQ(Start()->GetInt("isVibrationEnabledKey", 1), 0) << "the next change wrote a good file";
  }
}

TEST_F(PreferencesFileTest, AHandEditedFileKeepsWhatCanBeUsedAndNamesTheRestInOneWarning) {
  // Six members are unusable: the boolean "isVibrationEnabledKey", "a", "b", "c", "d", and "e",
  // whose 1e300 is beyond a float. "volume" and "f" are kept.
  Place("{\"isVibrationEnabledKey\": false, \"volume\": 0.75, \"a\": [], \"b\": {}, \"c\": null, \"d\": true,"
        " \"e\": 1e300, \"f\": \"ok\"}");
  LogCapture log;
  auto prefs = Start();
  // The file says false, which is not converted to 0; the key counts as missing and the caller's
  // default of 1 comes back.
  EXPECT_EQ(prefs->GetInt("isVibrationEnabledKey", 1), 1);
  EXPECT_FLOAT_EQ(prefs->GetFloat("volume"), 0.75f);
  EXPECT_EQ(prefs->GetString("f"), "ok");
  ASSERT_EQ(log.Lines().size(), 1u);
  const std::string line = log.Lines()[0].text;
  EXPECT_NE(line.find("6 value(s) could not be used and keep their defaults: \"isVibrationEnabledKey\" (boolean"),
            std::string::npos)
      << line;
  EXPECT_NE(line.find(", ..."), std::string::npos) << "only the first five are named: " << line;
}

TEST_F(PreferencesFileTest, AFileThatCannotBeReadIsNotJudgedAndTheGameGoesOn) {
  std::filesystem::create_directories(File());  // a folder where the file belongs
  LogCapture log;
  auto prefs = Start();
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find("cannot be read (it is a folder, not a regular file)"), std::string::npos);

  prefs->SetInt("isVibrationEnabledKey", 0);  // cannot replace a folder: logged, kept in memory
  EXPECT_TRUE(prefs->lastWriteFailed());
  EXPECT_EQ(prefs->GetInt("isVibrationEnabledKey", 1), 0);
  // The failed write has not removed or replaced the folder that stands in the file's place.
  EXPECT_TRUE(std::filesystem::is_directory(File()));

  std::filesystem::remove_all(File());
  // Now the file itself is good but reading it is refused. Its 0 must not show up, so the default
  // of 1 is expected below.
  files_->readError = EACCES;
  Place("{\"isVibrationEnabledKey\": 0}");
  LogCapture second;
  EXPECT_EQ(Start()->GetInt("isVibrationEnabledKey", 1), 1);
  EXPECT_TRUE(second.Contains(LogLevel::Warning, "cannot be read (Permission denied)"));
}

TEST_F(PreferencesFileTest, AFailingWriteIsLoggedOnceKeepsTheOldFileAndTheNextWorkingOneSaysSo) {
  auto prefs = Start();
  // This write succeeds and leaves 1 in the file, the content that has to survive the failures
  // that follow.
  prefs->SetInt("isVibrationEnabledKey", 1);
  files_->renameError = ENOSPC;
  LogCapture log;
  // Each of the three calls differs from the value in memory, so each one tries to write. The
  // error is logged for the first failure and not repeated while the failures go on.
  prefs->SetInt("isVibrationEnabledKey", 0);
  prefs->SetInt("isVibrationEnabledKey", 1);
  prefs->SetInt("isVibrationEnabledKey", 0);
  EXPECT_TRUE(prefs->lastWriteFailed());
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "renaming failed (No space left on device)"));
  // Memory and file differ at this point: the store holds 0, the file still the 1 from before the
  // failures.
  EXPECT_EQ(Text(), "{\n  \"isVibrationEnabledKey\": 1\n}");
  // The temporaries of the three failed renames have been removed again.
  EXPECT_EQ(Names(), std::vector<std::string>{"Preferences.json"});

  files_->renameError = 0;
  // The file already says 1, but the store holds 0, so this counts as a change and leads to the
  // write that ends the run of failures.
  prefs->SetInt("isVibrationEnabledKey", 1);
  EXPECT_FALSE(prefs->lastWriteFailed());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Writing the preferences works again"));
  // The default is 0 here, so the 1 must have been read from the file.
  EXPECT_EQ(Start()->GetInt("isVibrationEnabledKey", 0), 1);
}

TEST_F(PreferencesFileTest, TemporaryFilesOfARunKilledWhileWritingAreRemovedAtTheNextStart) {
  Place("{\"isVibrationEnabledKey\": 0}");
  // A torn file as a killed write leaves it, named after the preferences file with a ".tmp-"
  // ending. It holds 1 where the good file holds 0, so the check below also shows that the
  // leftover was not read.
  std::ofstream(folder_ / "Preferences.json.tmp-a1b2c3") << "{\"isVibrationEnabledKey\": 1";
  LogCapture log;
  EXPECT_EQ(Start()->GetInt("isVibrationEnabledKey", 1), 0);
  EXPECT_EQ(Names(), std::vector<std::string>{"Preferences.json"});
  // Clearing leftovers is routine: neither the removal nor the torn text gives a log line.
  EXPECT_TRUE(log.Lines().empty());
}
