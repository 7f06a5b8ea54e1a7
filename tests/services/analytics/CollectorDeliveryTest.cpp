// Delivery of the outboxes to a collector on 127.0.0.1 (the development server, in-process):
// batches confirmed and gone, a collector that fails and comes back, one that answers nonsense.
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "AnalyticsFixture.h"
#include "DevServer.h"

namespace {

using AnalyticsTests::AnalyticsFixture;
using Engine::Json;

std::vector<Json> Lines(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<Json> out;
  for (std::string line; std::getline(in, line);) out.push_back(Json::parse(line));
  return out;
}

struct CollectorDeliveryTest : AnalyticsFixture {
  void Serve(int failFirst = 0) {
    DevTools::DevServerOptions options;
    options.eventsFile = data.Path() / "collected.jsonl";
    options.failCollectFirst = failFirst;
    server = std::make_unique<DevTools::DevServer>(options);
    server->Start();
    settings.CollectorUrl = server->Url("/collect");
  }
  std::size_t Waiting() {
    std::size_t n = 0;
    for (auto* sdk : std::initializer_list<Analytics::Sdk::SdkStandIn*>{&sdks->amplitude(), &sdks->appMetrica(),
                                                                        &sdks->facebook(), &sdks->firebase()})
      n += sdk->outbox().events().size();
    return n;
  }
  std::unique_ptr<DevTools::DevServer> server;
};

TEST_F(CollectorDeliveryTest, BatchesTheCollectorConfirmedLeaveTheOutboxes) {
  Serve();
  settings.BatchSize = 4;
  Compose();
  Play(1.0);  // every network ready
  for (int i = 0; i < 10; ++i) {
    std::string name = "e";
    name += std::to_string(i);  // (GCC 12 warns, wrongly, of an overlap in "e" + to_string)
    service->Track(name, Params({{"i", std::int32_t{i}}}));
  }
  Play(1.0);
  EXPECT_EQ(Waiting(), 0u);
  EXPECT_EQ(server->collectedIds(), 40u) << "ten events to each of four services";
  EXPECT_EQ(server->repeatedIds(), 0);
  // Each service sends its first event at once; the nine that came while it was on its way follow
  // in batches of at most four: 4 requests each.
  EXPECT_EQ(server->collectRequests(), 16);
  const std::vector<Json> lines = Lines(data.Path() / "collected.jsonl");
  ASSERT_EQ(lines.size(), 40u);
  std::vector<std::string> amplitude;
  for (const Json& line : lines)
    if (line["network"] == "Amplitude") amplitude.push_back(line["name"]);
  EXPECT_EQ(amplitude, (std::vector<std::string>{"e0", "e1", "e2", "e3", "e4", "e5", "e6", "e7", "e8", "e9"}));
  EXPECT_EQ(lines[0]["parameters"]["i"], 0);
  EXPECT_NEAR(lines[0]["parameters"]["event_timestamp"].get<double>(), 1001000, 1) << "milliseconds, at 1 s";
}

TEST_F(CollectorDeliveryTest, ACollectorThatFailsAndRecoversLosesNothingAndGetsNothingTwice) {
  Serve(6);  // the first six batches are refused
  Compose();
  Play(1.0);
  service->Track("before", nullptr);
  Play(1.0);
  EXPECT_EQ(server->collectRequests(), 4) << "one per service, each refused";
  EXPECT_EQ(Waiting(), 4u);
  service->Track("during", nullptr);  // waits behind the retry
  Play(3.5);
  EXPECT_EQ(server->collectRequests(), 4) << "no request before the retry wait is over";
  Play(6.0);  // the retries at 6 s: two more refused, two taken; the last two at 11 s
  Play(6.0);
  EXPECT_EQ(Waiting(), 0u);
  EXPECT_EQ(server->collectedIds(), 8u);
  EXPECT_EQ(server->repeatedIds(), 0);
  EXPECT_EQ(server->collectedEvents(), 8);
}

TEST_F(CollectorDeliveryTest, WithoutACollectorTheOutboxIsTheSinkAndItIsDeliveredOnceThereIsOne) {
  Compose();
  Play(1.0);
  service->Track("kept", nullptr);
  Play(30.0);
  EXPECT_EQ(Waiting(), 4u);
  Restart();
  Serve();
  Compose();  // the next start, with an address: what waited goes first
  Play(1.0);
  EXPECT_EQ(Waiting(), 0u);
  EXPECT_EQ(server->collectedIds(), 4u);
}

// A collector that writes the batch down but whose answer does not come through (here: an answer
// that is not a confirmation): the events stay and are sent again, so the collector sees their
// ids twice. That is what "at least once" costs; the ids let the collector tell.
TEST_F(CollectorDeliveryTest, ABatchWhoseConfirmationIsLostIsSentAgainWithTheSameIds) {
  httplib::Server collector;
  std::mutex mutex;
  std::vector<std::string> ids;
  std::atomic<int> requests{0};
  collector.Post("/collect", [&](const httplib::Request& request, httplib::Response& response) {
    const Json batch = Json::parse(request.body);
    std::lock_guard lock(mutex);
    for (const Json& event : batch) ids.push_back(event["id"]);
    if (++requests == 1) return response.set_content("<html>try later</html>", "text/html");
    Json confirmed = Json::array();
    for (const Json& event : batch) confirmed.push_back(event["id"]);
    response.set_content(Json{{"confirmed", confirmed}}.dump(), "application/json");
  });
  const int port = collector.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { collector.listen_after_bind(); });
  while (!collector.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  settings.CollectorUrl = "http://127.0.0.1:" + std::to_string(port) + "/collect";
  settings.FacebookInitFailures = 100;  // only the other services send, one at a time
  settings.FirebaseDependenciesAvailable = false;
  Compose();
  service->Track("once", nullptr);
  Play(12.0);
  collector.stop();
  serving.join();
  std::lock_guard lock(mutex);
  ASSERT_EQ(ids.size(), 3u) << "two services; the first batch answered badly came again";
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 2u);
  EXPECT_EQ(sdks->amplitude().outbox().events().size() + sdks->appMetrica().outbox().events().size(), 0u);
}

}  // namespace
