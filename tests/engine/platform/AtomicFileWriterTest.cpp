/*
 * Runs the atomic file writer on real files, in a temporary folder that is made before each test
 * and removed after it. The tests check the result through the standard library rather than the
 * engine: Read returns a file's bytes and Names lists what the folder holds, so a temporary left
 * behind shows up as an extra name. The last test calls the file layer directly, for the size
 * limit on its reads.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Error.h"
#include "engine/platform/AtomicFileWriter.h"
#include "engine/platform/PosixFileSystem.h"

namespace {

std::string Read(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class AtomicFileWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/stickstride-writer-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    // A directory is iterated in no particular order; sorted names can be compared as a whole
    // list.
    std::sort(names.begin(), names.end());
    return names;
  }

  std::filesystem::path dir_;
  Engine::PosixFileSystem files_;
};

}  // namespace

TEST_F(AtomicFileWriterTest, ReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
  Engine::AtomicFileWriter writer(files_);
  writer.Write(dir_ / "a.sav", "a long first version of the file");
  // Shorter than the first text, so bytes surviving from it would show in the next check.
  writer.Write(dir_ / "a.sav", "short");
  EXPECT_EQ(Read(dir_ / "a.sav"), "short");
  writer.Write(dir_ / "a.sav", "");
  EXPECT_EQ(Read(dir_ / "a.sav"), "");
  EXPECT_EQ(Names(), std::vector<std::string>{"a.sav"});
}

TEST_F(AtomicFileWriterTest, AWriteIntoAMissingFolderFailsNamingTheFileAndTheStep) {
  Engine::AtomicFileWriter writer(files_);
  try {
    writer.Write(dir_ / "missing" / "a.sav", "x");
    ADD_FAILURE() << "no error";
  } catch (const Engine::Error& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot write \"" + (dir_ / "missing" / "a.sav").string() +
                                         "\": creating a temporary file failed (No such file or directory)");
  }
}

TEST_F(AtomicFileWriterTest, RemovesOnlyTheTemporariesOfTheGivenFile) {
  for (const char* name : {"a.sav.tmp-123456", "a.sav.tmp-zzzzzz", "b.sav.tmp-123456", "a.sav"}) std::ofstream(dir_ / name) << "x";
  Engine::AtomicFileWriter(files_).RemoveLeftovers(dir_ / "a.sav");
  EXPECT_EQ(Names(), (std::vector<std::string>{"a.sav", "b.sav.tmp-123456"}));
}

TEST_F(AtomicFileWriterTest, ReadingAFileLargerThanAllowedFailsWithoutReturningPartOfIt) {
  std::ofstream(dir_ / "big") << std::string(40000, 'x');
  std::string contents = "old";
  // The file is one byte over the limit here and exactly at it below; the refused read also clears
  // the "old" text.
  EXPECT_EQ(files_.ReadFile(dir_ / "big", contents, 39999).error, EFBIG);
  EXPECT_EQ(contents, "");
  EXPECT_TRUE(files_.ReadFile(dir_ / "big", contents, 40000));
  EXPECT_EQ(contents.size(), 40000u);
}
