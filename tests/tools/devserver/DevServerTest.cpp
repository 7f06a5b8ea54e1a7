// The development server: what each route answers, the events file it writes, and the program
// itself started on a free port.
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "DevServer.h"
#include "e2e/ChildProcess.h"
#include "engine/data/Json.h"

namespace {

namespace fs = std::filesystem;
using DevTools::DevServer;
using DevTools::DevServerOptions;

// Reads the file byte for byte. A file that cannot be opened yields an empty string, not an error,
// so a comparison with "" holds both for an empty file and for one that was never created.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Gives each test its own scratch folder, removed again when the test ends. Nothing is served
// until the test calls Start, so a test first fills in its options and may go on changing the
// files behind them afterwards.
class DevServerTest : public ::testing::Test {
 protected:
  DevServerTest() {
    // The process id keeps test processes running side by side apart, and the test's name keeps
    // the tests of one process apart.
    folder = fs::temp_directory_path() / ("stickstride-devserver-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
  }
  ~DevServerTest() override { fs::remove_all(folder); }

  // A server on a free port, and a client of it.
  void Start(DevServerOptions options) {
    server = std::make_unique<DevServer>(std::move(options));
    // The server's Start returns the port it got, so it has to run before the client can be built.
    client = std::make_unique<httplib::Client>("127.0.0.1", server->Start());
  }

  fs::path folder;
  // Declared before the client, so it is destroyed after it.
  std::unique_ptr<DevServer> server;
  std::unique_ptr<httplib::Client> client;
};

TEST_F(DevServerTest, ServesTheRemoteConfigurationFileAsItStandsAtEachRequest) {
  DevServerOptions options;
  options.remoteConfigFile = folder / "values.json";
  options.failFirst = 2;
  Start(options);
  // Written only after the server has started, which shows that the file is not read once at
  // start-up. The temporary stream is closed at the end of the statement, so the text is on disk
  // before the next request.
  std::ofstream(options.remoteConfigFile) << R"({"ad_inter_timeout": "30"})";
  // The first two are refused on purpose, to watch the game retry.
  EXPECT_EQ(client->Get("/remote-config")->status, 503);
  EXPECT_EQ(client->Get("/remote-config")->status, 503);
  auto answer = client->Get("/remote-config");
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body, R"({"ad_inter_timeout": "30"})");
  EXPECT_EQ(answer->get_header_value("Content-Type"), "application/json");
  std::ofstream(options.remoteConfigFile, std::ios::trunc) << R"({"ad_inter_timeout": "60"})";
  EXPECT_EQ(client->Get("/remote-config")->body, R"({"ad_inter_timeout": "60"})") << "edited while it runs";
  fs::remove(options.remoteConfigFile);
  EXPECT_EQ(client->Get("/remote-config")->status, 404);
  // Refused and failed requests count too: two 503, two 200 and one 404 make five.
  EXPECT_EQ(server->remoteConfigRequests(), 5);
}

TEST_F(DevServerTest, AnswersTheGeolocationLookupWithACountryAndItsCode) {
  DevServerOptions options;
  options.country = "Testland";
  options.countryCode = "TL";
  Start(options);
  auto answer = client->Get("/json/");
  ASSERT_EQ(answer->status, 200);
  const Engine::Json json = Engine::Json::parse(answer->body);
  EXPECT_EQ(json.at("country"), "Testland");
  EXPECT_EQ(json.at("countryCode"), "TL");
}

TEST_F(DevServerTest, WritesEveryEventOfABatchAsOneJsonLineAndRefusesWhatIsNotABatch) {
  DevServerOptions options;
  options.eventsFile = folder / "events.jsonl";
  Start(options);
  EXPECT_EQ(client->Post("/collect", R"([{"name": "bi_install", "event_timestamp": 1}, {"name": "ad_shown"}])",
                         "application/json")->status,
            200);
  // A lone object is taken as a batch of one, while a bare number, though valid JSON, is refused
  // below.
  EXPECT_EQ(client->Post("/collect", R"({"name": "level_start"})", "application/json")->status, 200);
  EXPECT_EQ(client->Post("/collect", "not json", "application/json")->status, 400);
  EXPECT_EQ(client->Post("/collect", "42", "application/json")->status, 400);
  // The brackets and quotes add four bytes to kMaxBodyBytes. The body is valid JSON, so only its
  // size can be the reason for the refusal.
  EXPECT_EQ(client->Post("/collect", "[\"" + std::string(DevServer::kMaxBodyBytes, 'x') + "\"]", "application/json")->status,
            413);
  // Keys stay in the order they were sent ("name" before "event_timestamp"), and the refused
  // bodies leave no trace in the file.
  EXPECT_EQ(ReadAll(options.eventsFile),
            "{\"name\":\"bi_install\",\"event_timestamp\":1}\n{\"name\":\"ad_shown\"}\n{\"name\":\"level_start\"}\n");
  EXPECT_EQ(server->collectedEvents(), 3);
}

TEST_F(DevServerTest, ConfirmsTheIdsOfABatchOnceWrittenAndCountsIdsSeenBefore) {
  DevServerOptions options;
  options.eventsFile = folder / "events.jsonl";
  options.failCollectFirst = 1;
  Start(options);
  const std::string batch = R"([{"id": "a-1", "name": "bi_install"}, {"name": "no id"}, {"id": "a-2", "name": "x"}])";
  // The first batch is failed on purpose: nothing written, nothing confirmed.
  EXPECT_EQ(client->Post("/collect", batch, "application/json")->status, 503);
  EXPECT_EQ(ReadAll(options.eventsFile), "");
  auto answer = client->Post("/collect", batch, "application/json");
  ASSERT_EQ(answer->status, 200);
  // The event without an id counts as accepted but cannot be confirmed: three accepted, two ids.
  // Comparing parsed JSON leaves key order and spacing free.
  EXPECT_EQ(Engine::Json::parse(answer->body),
            Engine::Json::parse(R"({"accepted": 3, "confirmed": ["a-1", "a-2"]})"));
  // The same batch again (a sender that did not hear the answer): written again, counted as repeated.
  ASSERT_EQ(client->Post("/collect", batch, "application/json")->status, 200);
  // The request failed on purpose counts here, but it adds nothing to the ids or events: two
  // written batches of three events give six, and only the second of them repeats the two ids.
  EXPECT_EQ(server->collectRequests(), 3);
  EXPECT_EQ(server->collectedIds(), 2u);
  EXPECT_EQ(server->repeatedIds(), 2);
  EXPECT_EQ(server->collectedEvents(), 6);
}

TEST_F(DevServerTest, ABatchTheEventsFileDoesNotTakeIsNotConfirmed) {
  DevServerOptions options;
  // The parent folder is never created, so the events file cannot be opened for writing.
  options.eventsFile = folder / "no-such-folder" / "events.jsonl";
  Start(options);
  auto answer = client->Post("/collect", R"([{"id": "a-1", "name": "bi_install"}])", "application/json");
  EXPECT_EQ(answer->status, 500);
  EXPECT_EQ(answer->body.find("confirmed"), std::string::npos);
  // An id counts as collected only once its event is written; otherwise a later resend would look
  // like a repeat.
  EXPECT_EQ(server->collectedIds(), 0u);
}

TEST_F(DevServerTest, TheProgramServesOnTheFreePortItNamesUntilItIsStopped) {
  std::ofstream(folder / "values.json") << R"({"ad_inter_enabled": "false"})";
  E2e::ChildProcess program({STICKSTRIDE_DEVSERVER, "--port", "0", "--remote-config", (folder / "values.json").string(),
                             "--events", (folder / "events.jsonl").string()},
                            E2e::Environment({}), (folder / "log.txt").string(), true);
  ASSERT_TRUE(program.started());
  // Its first line names where it serves.
  std::string line;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Reads byte by byte up to the first newline, so nothing waits for output beyond that line. The
  // short poll lets the loop look at the deadline about every 100 ms.
  while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < until) {
    pollfd ready{program.pipeOut(), POLLIN, 0};
    if (::poll(&ready, 1, 100) <= 0) continue;
    char c = 0;
    // End of output or a read error ends the loop early; the assertion below then fails and prints
    // whatever part of the line arrived.
    if (::read(program.pipeOut(), &c, 1) != 1) break;
    line += c;
  }
  std::smatch port;
  ASSERT_TRUE(std::regex_search(line, port, std::regex("serving on http://127\\.0\\.0\\.1:([0-9]+)"))) << line;
  httplib::Client client("127.0.0.1", std::stoi(port[1]));
  auto answer = client.Get("/remote-config");
  // A request that got no response gives an empty result, which must not be dereferenced.
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->body, R"({"ad_inter_enabled": "false"})");
  kill(program.pid(), SIGTERM);
  EXPECT_EQ(program.Wait(std::chrono::seconds(10)), 0);
}

}  // namespace
