#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "AllocationCount.h"
#include "engine/data/DataFaultOf.h"

#include "engine/data/DataError.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerRecorder.h"
#include "engine/input/ReplayFile.h"
#include "engine/input/ReplayPointerSource.h"
#include "engine/scene/Runtime.h"

using namespace Engine;

namespace {
const char* kReplay = R"({"version": 1, "screen": {"width": 1080, "height": 1920}, "frameRate": 60,
  "pointer": [[2, "down", 540, 300], [3, "move", 549, 300], [3, "move", 560, 310], [6, "up", 560, 310]]})";
}

TEST(Replay, PlaysPressHoldMoveAndReleaseFrameByFrame) {
  ReplayPointerSource source(ReplayFile::Parse(kReplay, "r.json"));
  struct Expect {
    bool down, held, up;
    float x;
  };
  const Expect frames[] = {
      {false, false, false, 0},   {false, false, false, 0}, {true, true, false, 540},
      {false, true, false, 560},  // both moves of frame 3 land; the last wins
      {false, true, false, 560},  {false, true, false, 560}, {false, false, true, 560},
      {false, false, false, 560},
  };
  for (long f = 0; f < 8; ++f) {
    PointerFrame p = source.Poll(f);
    EXPECT_EQ(p.wentDown, frames[f].down) << f;
    EXPECT_EQ(p.held, frames[f].held) << f;
    EXPECT_EQ(p.wentUp, frames[f].up) << f;
    EXPECT_EQ(p.position.x, frames[f].x) << f;
  }
  EXPECT_TRUE(source.finished());
}

TEST(Replay, RefusesBadFilesNamingThePlace) {
  struct Case {
    const char* text;
    const char* fragment;
  };
  const Case cases[] = {
      {"", "bad.json"},
      {"[]", "a replay object"},
      {R"({"version": 2, "screen": {"width": 10, "height": 10}, "frameRate": 60, "pointer": []})", "/version"},
      {R"({"version": 1, "screen": {"width": 0, "height": 10}, "frameRate": 60, "pointer": []})", "/screen/width"},
      {R"({"version": 1, "screen": {"width": 10, "height": 10}, "frameRate": 30, "pointer": []})", "/frameRate"},
      {R"({"version": 1, "screen": {"width": 10, "height": 10}, "frameRate": 60})", "\"pointer\""},
      {R"({"version": 1, "screen": {"width": 10, "height": 10}, "frameRate": 60, "pointer": [[0, "tap", 1, 1]]})",
       "/pointer/0/1"},
      {R"({"version": 1, "screen": {"width": 10, "height": 10}, "frameRate": 60, "pointer": [[0, "down", 11, 1]]})",
       "/pointer/0/2"},
      {R"({"version": 1, "screen": {"width": 10, "height": 10}, "frameRate": 60, "pointer": [[0, "up", 1, 1]]})",
       "the pointer is up"},
      {R"({"version": 1, "screen": {"width": 10, "height": 10}, "frameRate": 60,
          "pointer": [[5, "down", 1, 1], [4, "move", 1, 1]]})", "/pointer/1/0"},
      {R"({"version": 1, "screen": {"width": 10, "height": 10}, "frameRate": 60,
          "pointer": [[5, "down", 1, 1], [5, "up", 1, 1]]})", "one press or release"},
      {R"({"version": 1, "screen": {"width": 10, "height": 10}, "frameRate": 60, "pointer": [[0.5, "down", 1, 1]]})",
       "/pointer/0/0"},
      {R"({"version": 1, "screen": {"width": 10, "height": 10}, "frameRate": 60, "pointer": [[3, "focus", 2]]})",
       "/pointer/0/2"},
      {R"({"version": 1, "screen": {"width": 10, "height": 10}, "frameRate": 60, "pointer": [[3, "pause", 1, 1]]})",
       "\"focus\" or \"pause\", 0 or 1"},
      {R"({"version": 1, "screen": {"width": 10, "height": 10}, "frameRate": 60,
          "pointer": [[5, "focus", 0], [4, "down", 1, 1]]})", "/pointer/1/0"},
      {R"({"version": 1, "screen": {"width": 10, "height": 10}, "frameRate": 60, "pointer": [[3, "down", 1]]})",
       "[frame, action, x, y]"},
  };
  for (const Case& c : cases) {
    try {
      ReplayFile::Parse(c.text, "bad.json");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const DataError& e) {
      EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(ReplayFile::Load("/nonexistent/replay.json"), DataError);
}

TEST(Replay, LoadsOnlyARegularFileOrAPipeOfAtMost64MiB) {
  char pattern[] = "/tmp/stickstride-replay-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::filesystem::path dir = pattern;
  const std::string huge = (dir / "huge.json").string();
  std::ofstream(huge).close();
  std::filesystem::resize_file(huge, ReplayFile::kMaxFileBytes + 1);  // sparse: nothing is written
  struct Case {
    std::string path, fault;
  };
  const Case cases[] = {
      {"/dev/zero", "/dev/zero: expected a readable replay file (/dev/zero is a device, not a regular file or a pipe)"},
      {dir.string(), dir.string() + ": expected a readable replay file (" + dir.string() +
                         " is a directory, not a regular file or a pipe)"},
      {huge, huge + ": expected a readable replay file (" + huge + " is larger than 64 MiB)"},
  };
  for (const Case& c : cases) EXPECT_EQ(TestSupport::DataFaultOf([&] { ReplayFile::Load(c.path); }), c.fault);

  // A pipe the user gave (--replay <(...)) is read to its end.
  const std::string fifo = (dir / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::thread writer([&] { std::ofstream(fifo, std::ios::binary) << kReplay; });
  EXPECT_EQ(ReplayFile::Load(fifo).pointer.size(), 4u);
  writer.join();
  std::filesystem::remove_all(dir);
}

TEST(Replay, RecordingAPlayedReplayGivesItBack) {
  ReplayFile original = ReplayFile::Parse(kReplay, "r.json");
  original.pointer.erase(original.pointer.begin() + 1);  // a recorder keeps one move per frame
  ReplayPointerSource source(original);
  PointerRecorder recorder(1080, 1920);
  for (long f = 0; f < 10; ++f) recorder.Record(f, source.Poll(f));
  EXPECT_EQ(recorder.replay().pointer, original.pointer);
  ReplayFile reread = ReplayFile::Parse(recorder.replay().ToJson(), "out.json");
  EXPECT_EQ(reread.pointer, original.pointer);
  EXPECT_EQ(reread.screenHeight, 1920);
}

TEST(Replay, FocusAndPauseChangesReadBackFromTheFileTheyWereWrittenTo) {
  const char* text = R"({"version": 1, "screen": {"width": 10, "height": 10}, "frameRate": 60,
    "pointer": [[0, "down", 1, 1], [4, "focus", 0], [4, "pause", 1], [4, "move", 2, 2], [9, "pause", 0],
                [9, "focus", 1], [12, "up", 2, 2], [20, "focus", 0]]})";
  const ReplayFile replay = ReplayFile::Parse(text, "r.json");
  using K = AppStateKind;
  const std::vector<AppStateEvent> expected = {
      {4, K::Focus, false}, {4, K::Pause, true}, {9, K::Pause, false}, {9, K::Focus, true}, {20, K::Focus, false}};
  EXPECT_EQ(replay.appState, expected);
  EXPECT_EQ(replay.pointer.size(), 3u);  // the pointer's own events are untouched by them
  const ReplayFile reread = ReplayFile::Parse(replay.ToJson(), "out.json");
  EXPECT_EQ(reread.appState, expected);
  EXPECT_EQ(reread.pointer, replay.pointer);
}

TEST(Replay, TheInputSystemFeedsInputBeforeTheFrameRuns) {
  Runtime runtime;
  InputSystem& input = runtime.Module<InputSystem>();
  input.SetSource(std::make_shared<ReplayPointerSource>(ReplayFile::Parse(kReplay, "r.json")));
  bool sawDown = false;
  runtime.loop().AddHook(FramePhase::Update, 0, [&] { sawDown = sawDown || Input::GetMouseButtonDown(0); });
  runtime.loop().RunFrames(3);
  EXPECT_TRUE(sawDown);
  EXPECT_EQ(Input::mousePosition().x, 540.0f);
  EXPECT_TRUE(Input::GetMouseButton(0));
}

// The input system polls the touches every frame: a held finger refills the same list, with the
// touches a fresh list gets (began, moved, stationary, ended, then none).
TEST(Replay, TouchesRefillOneListFrameByFrameWithoutAllocating) {
  ReplayPointerSource kept(ReplayFile::Parse(kReplay, "r.json")), fresh(ReplayFile::Parse(kReplay, "r.json"));
  std::vector<Touch> touches;
  touches.reserve(1);
  std::vector<TouchPhase> phases;
  std::size_t allocations = 0;
  for (long f = 0; f < 8; ++f) {
    kept.Poll(f);
    fresh.Poll(f);
    {
      AllocationCount count;
      kept.PollTouchesInto(f, touches);
      allocations += count.count();
    }
    const std::vector<Touch> expected = fresh.PollTouches(f);
    ASSERT_EQ(touches.size(), expected.size()) << f;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(touches[i].phase, expected[i].phase) << f;
      EXPECT_EQ(touches[i].position, expected[i].position) << f;
      EXPECT_EQ(touches[i].deltaPosition, expected[i].deltaPosition) << f;
      phases.push_back(touches[i].phase);
    }
  }
  EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary,
                                             TouchPhase::Stationary, TouchPhase::Ended}));
  EXPECT_EQ(allocations, 0u);
}
