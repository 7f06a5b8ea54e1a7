// Files named from outside are read only when they are regular files (or pipes, when the caller
// takes them), and never past a limit.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/core/OutsideFile.h"

using Engine::OutsideFile;

namespace {

// Gives each test a fresh directory under /tmp, removed with all it holds when the test ends.
class OutsideFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X's in place, so this has to be a writable array and not a pointer
    // to a literal.
    char pattern[] = "/tmp/stickstride-outside-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = (dir_ / name).string();
    // The unnamed stream closes at the end of this statement, so the text is in the file before
    // the path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  std::filesystem::path dir_;
};

TEST_F(OutsideFileTest, ReadsRegularFilesAndRefusesWhatIsNotOneOrIsTooLarge) {
  const std::string small = Write("small.json", "{\"a\": 1}");
  // The limit is inclusive: with 100 as the limit below, 100 bytes are read and 101 are too many.
  const std::string exact = Write("exact.json", std::string(100, 'x'));
  const std::string over = Write("over.json", std::string(101, 'x'));
  struct Case {
    std::string path;
    OutsideFile::Status status;
    // An empty one is found in any message, so those cases rest on the status.
    std::string problem;  // a part of the message
  };
  const Case cases[] = {
      {small, OutsideFile::Status::Read, ""},
      {exact, OutsideFile::Status::Read, ""},
      {over, OutsideFile::Status::TooLarge, over + " is larger than 100 bytes"},
      {dir_.string(), OutsideFile::Status::NotAFile, " is a directory, not a regular file or a pipe"},
      {"/dev/zero", OutsideFile::Status::NotAFile, "/dev/zero is a device, not a regular file or a pipe"},
      {(dir_ / "missing.json").string(), OutsideFile::Status::Missing, "No such file or directory"},
      {small + "/below", OutsideFile::Status::Missing, "cannot read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    OutsideFile::Result result = OutsideFile::Read(c.path, 100, OutsideFile::Pipes::Allowed);
    EXPECT_EQ(result.status, c.status);
    EXPECT_NE(result.problem.find(c.problem), std::string::npos) << result.problem;
    // A refusal hands back no text, not even the first 100 bytes of a file that is too large.
    if (c.status != OutsideFile::Status::Read) {
      EXPECT_TRUE(result.text.empty());
    }
  }
  EXPECT_EQ(OutsideFile::Read(small, 100, OutsideFile::Pipes::Allowed).text, "{\"a\": 1}");
}

TEST_F(OutsideFileTest, APipeIsReadWhenTakenAndStoppedAtTheLimitThoughItNeverEnds) {
  const std::string fifo = (dir_ / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // A writer that sends what it was given, then (when `endless`) keeps on until the reader
  // leaves. Its SIGPIPE is blocked, so that the reader leaving ends its writes with EPIPE.
  auto writeTo = [&](std::string text, bool endless) {
    // Copies its captures, since the thread goes on after writeTo has returned and its parameters
    // are gone.
    return std::thread([fifo, text, endless] {
      sigset_t pipe;
      sigemptyset(&pipe);
      sigaddset(&pipe, SIGPIPE);
      pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
      // Blocks until a reader opens the pipe, so the thread can start before Read is called.
      const int fd = ::open(fifo.c_str(), O_WRONLY);
      if (fd < 0) return;
      bool open = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
      const std::string more(4096, 'y');
      while (endless && open) open = ::write(fd, more.data(), more.size()) > 0;
      ::close(fd);
    });
  };
  std::thread writer = writeTo("{\"pointer\": []}", false);
  OutsideFile::Result read = OutsideFile::Read(fifo, 1 << 20, OutsideFile::Pipes::Allowed);
  writer.join();
  EXPECT_EQ(read.status, OutsideFile::Status::Read);
  EXPECT_EQ(read.text, "{\"pointer\": []}");

  // Writing no bytes returns 0, equal to the empty text's size, so the endless loop starts; 256
  // blocks of 4096 bytes make up the 1 MiB limit.
  std::thread flood = writeTo("", true);
  OutsideFile::Result stopped = OutsideFile::Read(fifo, 1 << 20, OutsideFile::Pipes::Allowed);
  flood.join();  // the writer stops when the reader has closed the pipe
  EXPECT_EQ(stopped.status, OutsideFile::Status::TooLarge);
  EXPECT_EQ(stopped.problem, fifo + " is larger than 1 MiB");

  // No writer is running now, so Read has to refuse by type without waiting for one to open the
  // pipe.
  OutsideFile::Result refused = OutsideFile::Read(fifo, 1 << 20, OutsideFile::Pipes::Refused);
  EXPECT_EQ(refused.status, OutsideFile::Status::NotAFile);
  EXPECT_EQ(refused.problem, fifo + " is a pipe, not a regular file");
}

}  // namespace
