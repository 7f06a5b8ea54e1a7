// The outbox file: what outlives a restart, the size cap and its count of dropped events, a
// damaged file, and the readers of the file and of the collector's answer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "AnalyticsFixture.h"
#include "engine/core/Log.h"
#include "engine/platform/PosixFileSystem.h"
#include "shared/save/SaveTestSupport.h"
#include "services/analytics/CollectorAnswer.h"
#include "services/analytics/Outbox.h"
#include "services/analytics/OutboxFile.h"

namespace {

using Analytics::Sdk::CollectorAnswer;
using Analytics::Sdk::Outbox;
using Analytics::Sdk::OutboxFile;
using Engine::Json;
namespace fs = std::filesystem;

// Works on an outbox file in a temporary folder: events are appended and removed, then the Outbox
// is destroyed and another opened on the same path, which stands for a restart. What the second
// one holds can only have come from the file. The last tests need no folder: they give text
// straight to OutboxFile::Read and CollectorAnswer::Read, which return an empty optional and a
// reason when they refuse it.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct OutboxTest : ::testing::Test {
  // Each call reads the same path anew, so a test resets the old outbox before it opens the next.
  // The default of 1 MiB is far above what these tests append; only a test of the cap passes less.
  std::unique_ptr<Outbox> Open(std::size_t maxBytes = 1 << 20) {
    return std::make_unique<Outbox>(Engine::PosixFileSystem::Shared(), file, maxBytes);
  }
  // Must stay above `file`, whose initializer uses its path: members are initialized in the order
  // they are declared.
  AnalyticsTests::TempFolder folder;
  fs::path file = folder.Path() / "Amplitude" / "outbox.json";
};

// Each event rewrites the outbox of every network: the frame must not wait for the disk for it.
// The file is still replaced whole (a new file renamed over the old one), so a kill leaves one.
TEST_F(OutboxTest, AnEventReplacesTheFileWholeWithoutWaitingForTheDisk) {
  auto files = std::make_shared<SaveTestSupport::FaultyFileSystem>();
  Outbox outbox(files, file, 1 << 20);
  files->FailStep(-1);
  ASSERT_TRUE(outbox.Append("level_start", Json::object()));
  // The exact list also proves what is absent: a sync step between write and close would make the
  // frame wait for the disk, and would fail here.
  EXPECT_EQ(files->StepNames(), (std::vector<std::string>{"create-temporary", "write", "close", "rename"}));
  // A second outbox reads the file while the first is still open, so the event is shown to be on
  // disk and not just in memory.
  EXPECT_EQ(Outbox(Engine::PosixFileSystem::Shared(), file, 1 << 20).events().size(), 1u);
}

TEST_F(OutboxTest, EventsOutliveARestartAndNewIdsNeverRepeatOldOnes) {
  auto outbox = Open();
  EXPECT_FALSE(fs::exists(file)) << "made with the first event";
  ASSERT_TRUE(outbox->Append("bi_install", Json{{"appsflyer_device_id", "x"}}));
  ASSERT_TRUE(outbox->Append("second", Json::object()));
  ASSERT_TRUE(outbox->Append("third", Json::object()));
  const std::string firstId = outbox->events()[0].id;
  // The result counts the events really removed: the unknown id is passed over without failing the
  // call, so two ids give 1.
  EXPECT_EQ(outbox->Remove({outbox->events()[2].id, "unknown"}), 1u);
  // A kill now: the file holds what was confirmed gone and what was not.
  outbox.reset();
  auto again = Open();
  ASSERT_EQ(again->events().size(), 2u);
  EXPECT_EQ(again->events()[0].id, firstId);
  EXPECT_EQ(again->events()[0].parameters, Json({{"appsflyer_device_id", "x"}}));
  // The number after the last '-' in an id comes from a counter kept in the file. The first run
  // used 1 to 3, so this event gets 4, though 3 has been removed and only two events are left.
  ASSERT_TRUE(again->Append("fourth", Json::object()));
  // A set drops repeats, so its size of 3 means three different ids.
  std::set<std::string> ids;
  for (const auto& event : again->events()) ids.insert(event.id);
  EXPECT_EQ(ids.size(), 3u);
  // The removed third event's id is not taken again either.
  EXPECT_EQ(again->events()[2].id.substr(again->events()[2].id.rfind('-') + 1), "4");
}

TEST_F(OutboxTest, AFullOutboxDropsAndCountsEventsUntilSomeAreTaken) {
  // Measures what one such event takes, so the cap below can be given as room for exactly three.
  auto probe = Open();
  ASSERT_TRUE(probe->Append("e", Json::object()));
  const std::size_t one = probe->bytes();
  probe.reset();
  // Without this the probe's event would be loaded again and take one of the three places.
  fs::remove_all(file.parent_path());

  auto outbox = Open(3 * one);
  Engine::LogCapture capture;
  // Three events fit and the last two are dropped, which makes the count 2.
  for (int i = 0; i < 5; ++i) outbox->Append("e", Json::object());
  EXPECT_EQ(outbox->events().size(), 3u);
  EXPECT_EQ(outbox->dropped(), 2u);
  EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 1) << "one warning while it stays full";
  // The text alone is MAX_EVENT_BYTES long, so the event around it is larger still. Its refusal
  // counts as a drop too: 2 becomes 3.
  EXPECT_FALSE(outbox->Append("e", Json{{"big", std::string(Outbox::MAX_EVENT_BYTES, 'x')}}));
  EXPECT_EQ(outbox->dropped(), 3u);
  // Frees the place of one event of the same size. The count stays at 3, as it tells what was
  // lost, not what is missing now.
  outbox->Remove({outbox->events()[0].id});
  EXPECT_TRUE(outbox->Append("e", Json::object())) << "room again";
  outbox.reset();
  EXPECT_EQ(Open(3 * one)->dropped(), 3u) << "the count is kept in the file";
}

TEST_F(OutboxTest, AnUnreadableFileIsPutAsideAndANewOutboxBegins) {
  fs::create_directories(file.parent_path());
  // The text breaks off inside the first event, like a file that was only partly written.
  std::ofstream(file, std::ios::binary) << R"({"instance": "abc", "nextId": 2, "dropped": 0, "events": [{"id": "abc-1", "na)";
  Engine::LogCapture capture;
  auto outbox = Open();
  EXPECT_TRUE(outbox->events().empty());
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "could not be read"));
  fs::path aside = file;
  // Appends to the whole name, giving outbox.json.corrupt; replace_extension would lose the .json.
  aside += ".corrupt";
  EXPECT_EQ(ReadAll(aside).substr(0, 13), R"({"instance": )") << "kept as it was";
  ASSERT_TRUE(outbox->Append("e", Json::object()));
  std::string why;
  // The new outbox writes to the old path, and its file is readable again.
  EXPECT_TRUE(OutboxFile::Read(ReadAll(file), why).has_value()) << why;
}

TEST(OutboxFile, RefusesWhatIsNotAnOutboxAndSaysWhy) {
  // Each text is wrong in one place, so the reason can name it. Events are counted from 0, and a
  // repeated id is reported at its second use, hence events[1].
  const struct {
    const char* text;
    const char* why;
  } cases[] = {
      {"", "not JSON"},
      {"[]", "not a JSON object"},
      {R"({"nextId": 1, "dropped": 0, "events": []})", "\"instance\" is not a text"},
      {R"({"instance": "a", "nextId": -1, "dropped": 0, "events": []})", "\"nextId\" is not a count"},
      {R"({"instance": "a", "nextId": 1, "dropped": 0.5, "events": []})", "\"dropped\" is not a count"},
      {R"({"instance": "a", "nextId": 1, "dropped": 0, "events": {}})", "\"events\" is not a list"},
      {R"({"instance": "a", "nextId": 1, "dropped": 0, "events": [3]})", "events[0]: not an object"},
      {R"({"instance": "a", "nextId": 1, "dropped": 0, "events": [{"id": "", "name": "e", "parameters": {}}]})",
       "events[0]: \"id\" is not a text"},
      {R"({"instance": "a", "nextId": 1, "dropped": 0, "events": [{"id": "a-1", "name": "e", "parameters": []}]})",
       "events[0]: \"parameters\" is not an object"},
      {R"({"instance": "a", "nextId": 3, "dropped": 0, "events": [{"id": "a-1", "name": "e", "parameters": {}},
          {"id": "a-1", "name": "f", "parameters": {}}]})",
       "events[1]: the id a-1 is given twice"},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_FALSE(OutboxFile::Read(c.text, why).has_value()) << c.text;
    EXPECT_NE(why.find(c.why), std::string::npos) << c.text << " -> " << why;
  }
  std::string why;
  // Spaces are not JSON either, but the reason must be the size: it is checked before the text is
  // parsed.
  EXPECT_FALSE(OutboxFile::Read(std::string(OutboxFile::MAX_BYTES + 1, ' '), why).has_value());
  EXPECT_NE(why.find("larger than"), std::string::npos);
}

TEST(CollectorAnswer, GivesTheConfirmedIdsOrRefusesWithAReason) {
  // An empty list is a valid answer that confirms nothing, while nullopt means the answer was
  // refused. "accepted" is not required: the second body leaves it out. One element that is no
  // text refuses the whole list, even though "a-1" before it is good.
  const struct {
    const char* body;
    std::optional<std::vector<std::string>> ids;
    const char* why;
  } cases[] = {
      {R"({"accepted": 2, "confirmed": ["a-1", "a-2"]})", std::vector<std::string>{"a-1", "a-2"}, ""},
      {R"({"confirmed": []})", std::vector<std::string>{}, ""},
      {R"({"accepted": 2})", std::nullopt, "no \"confirmed\" list"},
      {R"({"confirmed": ["a-1", 2]})", std::nullopt, "not a text"},
      {R"(["a-1"])", std::nullopt, "not a JSON object"},
      {"<html>busy</html>", std::nullopt, "not JSON"},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_EQ(CollectorAnswer::Read(c.body, why), c.ids) << c.body;
    EXPECT_NE(why.find(c.why), std::string::npos) << c.body << " -> " << why;
  }
}

}  // namespace
