// The program's analytics against a collector on 127.0.0.1: the install event about 3 s after
// the first start and never after it was saved, and a program killed (SIGKILL) while it delivers,
// whose outboxes come through whole and are delivered after the restart.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <httplib.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ChildProcess.h"
#include "DevServer.h"
#include "TempFolder.h"
#include "services/analytics/OutboxFile.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

const char* const kSending[] = {"Amplitude", "AppMetrica", "Facebook", "Firebase"};  // AppsFlyer gets nothing

std::vector<std::string> Arguments(const fs::path& data, const std::string& collector, const std::string& quitAfter,
                                   const fs::path& report) {
  return {STICKSTRIDE_PROGRAM, "--headless", "--data-dir", data.string(), "--quit-after", quitAfter,
          "--collector", collector, "--report", report.string()};
}

// The outbox of one service, read as the game reads it.
Analytics::Sdk::OutboxContents Outbox(const fs::path& data, const std::string& network) {
  std::string why;
  auto contents = Analytics::Sdk::OutboxFile::Read(E2e::ReadAll(data / "Analytics" / network / "outbox.json"), why);
  EXPECT_TRUE(contents.has_value()) << network << ": " << why;
  return contents.value_or(Analytics::Sdk::OutboxContents{});
}

// True once every sending service's outbox file is there and holds no event (all confirmed).
bool OutboxesEmpty(const fs::path& data) {
  for (const char* network : kSending) {
    std::string why;
    auto outbox = Analytics::Sdk::OutboxFile::Read(E2e::ReadAll(data / "Analytics" / network / "outbox.json"), why);
    if (!outbox || !outbox->events.empty()) return false;
  }
  return true;
}

std::vector<Json> AnalyticsEvents(const fs::path& report) {
  std::vector<Json> out;
  const Json whole = Json::parse(E2e::ReadAll(report));
  for (const Json& e : whole["events"])
    if (e["event"] == "analytics") out.push_back(e);
  return out;
}

// A collector that takes a request and holds it without answering until told to let go.
struct HangingCollector {
  HangingCollector() {
    server.Post("/collect", [this](const httplib::Request& request, httplib::Response& response) {
      std::unique_lock lock(mutex);
      for (const Json& event : Json::parse(request.body)) ids.push_back(event["id"]);
      changed.notify_all();
      changed.wait_for(lock, 60s, [this] { return released; });
      response.status = 503;
    });
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(1ms);
  }
  ~HangingCollector() {
    {
      std::lock_guard lock(mutex);
      released = true;
    }
    changed.notify_all();
    server.stop();
    thread.join();
  }
  /// Waits until requests holding `count` events in all have come.
  bool WaitForEvents(std::size_t count, std::chrono::seconds deadline) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, deadline, [&] { return ids.size() >= count; });
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/collect"; }

  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> ids;
  bool released = false;
};

TEST(AnalyticsProgram, TheInstallIsSentOnceAboutThreeSecondsAfterTheFirstStartAndNeverAgainOnceSaved) {
  E2e::TempFolder dir("analytics-install");
  DevTools::DevServerOptions options;
  options.eventsFile = dir.path() / "collected.jsonl";
  DevTools::DevServer collector(options);
  collector.Start();
  const fs::path data = dir.path() / "data";

  // First start: nobody presses; stopped (Ctrl-C, which saves) once the collector has confirmed
  // the install to every service. (Stopped before a confirmation arrives, the next start would
  // send that event again: the collector would see its id twice.)
  E2e::ChildProcess first(Arguments(data, collector.Url("/collect"), "100000", dir.path() / "first.json"),
                          E2e::ProgramEnvironment({}), (dir.path() / "first.log").string());
  ASSERT_TRUE(first.started());
  EXPECT_TRUE(E2e::StopWhen(first, [&] { return collector.collectedIds() >= 4 && OutboxesEmpty(data); }, 60s))
      << E2e::ReadAll(dir.path() / "first.log");
  EXPECT_EQ(first.Wait(120s), 128 + SIGTERM) << E2e::ReadAll(dir.path() / "first.log");
  const std::vector<Json> sent = AnalyticsEvents(dir.path() / "first.json");
  ASSERT_EQ(sent.size(), 4u) << E2e::ReadAll(dir.path() / "first.json");
  for (std::size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(sent[i]["value"]["network"], kSending[i]);
    EXPECT_EQ(sent[i]["value"]["event"], "bi_install");
    EXPECT_GE(sent[i]["t"].get<double>(), 3.0);
    EXPECT_LT(sent[i]["t"].get<double>(), 3.05);
    EXPECT_TRUE(sent[i]["value"]["parameters"]["appsflyer_device_id"].is_string());
  }
  EXPECT_NE(E2e::ReadAll(data / "Saves" / "AnalyticsData.sav").find("\"isInstallTracked\": true"), std::string::npos);

  // Second start: nothing is sent.
  E2e::ChildProcess second(Arguments(data, collector.Url("/collect"), "10", dir.path() / "second.json"),
                           E2e::ProgramEnvironment({}), (dir.path() / "second.log").string());
  ASSERT_TRUE(second.started());
  EXPECT_EQ(second.Wait(120s), 0) << E2e::ReadAll(dir.path() / "second.log");
  EXPECT_TRUE(AnalyticsEvents(dir.path() / "second.json").empty());
  EXPECT_EQ(collector.collectedIds(), 4u);
  EXPECT_EQ(collector.repeatedIds(), 0);
}

TEST(AnalyticsProgram, AProgramKilledWhileItDeliversKeepsItsOutboxesAndDeliversThemAfterTheRestart) {
  E2e::TempFolder dir("analytics-kill");
  const fs::path data = dir.path() / "data";
  std::set<std::string> waiting;
  {
    HangingCollector hanging;
    E2e::ChildProcess program(Arguments(data, hanging.Url(), "100000", dir.path() / "killed.json"),
                              E2e::ProgramEnvironment({}), (dir.path() / "killed.log").string());
    ASSERT_TRUE(program.started());
    // Each service's request is on its way (the client runs four at once) and held.
    ASSERT_TRUE(hanging.WaitForEvents(4, 60s)) << E2e::ReadAll(dir.path() / "killed.log");
    ::kill(program.pid(), SIGKILL);
    const std::optional<int> status = program.WaitStatus(60s);
    ASSERT_TRUE(status && WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL);
    // Every service's outbox is whole and still holds its install event, the one on its way too.
    for (const char* network : kSending) {
      SCOPED_TRACE(network);
      const auto outbox = Outbox(data, network);
      ASSERT_EQ(outbox.events.size(), 1u);
      EXPECT_EQ(outbox.events[0].name, "bi_install");
      waiting.insert(outbox.events[0].id);
    }
    std::lock_guard lock(hanging.mutex);
    for (const std::string& id : hanging.ids) EXPECT_TRUE(waiting.count(id)) << id << " was on its way";
  }
  EXPECT_NE(E2e::ReadAll(data / "Saves" / "AnalyticsData.sav").find("\"isInstallTracked\": false"), std::string::npos)
      << "killed before any save";

  // The restart delivers what waited, and (the flag never reached the file) reports the install again.
  DevTools::DevServerOptions options;
  options.eventsFile = dir.path() / "collected.jsonl";
  DevTools::DevServer collector(options);
  collector.Start();
  E2e::ChildProcess again(Arguments(data, collector.Url("/collect"), "100000", dir.path() / "again.json"),
                          E2e::ProgramEnvironment({}), (dir.path() / "again.log").string());
  ASSERT_TRUE(again.started());
  EXPECT_TRUE(E2e::StopWhen(again, [&] { return collector.collectedIds() >= 8 && OutboxesEmpty(data); }, 60s))
      << E2e::ReadAll(dir.path() / "again.log");
  EXPECT_EQ(again.Wait(120s), 128 + SIGTERM);
  EXPECT_EQ(collector.collectedIds(), 8u);
  EXPECT_EQ(collector.repeatedIds(), 0);
  std::set<std::string> collected;
  std::istringstream lines(E2e::ReadAll(options.eventsFile));
  for (std::string line; std::getline(lines, line);) collected.insert(Json::parse(line)["id"].get<std::string>());
  for (const std::string& id : waiting) EXPECT_TRUE(collected.count(id)) << id;
  for (const char* network : kSending) EXPECT_TRUE(Outbox(data, network).events.empty()) << network;
}

}  // namespace
