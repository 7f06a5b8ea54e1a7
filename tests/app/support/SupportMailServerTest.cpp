// The support mail with the region looked up against real servers on 127.0.0.1: a good answer,
// answers without a code, with a failing status, that are not JSON or too large, a server that
// never answers, and a region that tries to rewrite the mail. Whatever the server does, a press
// on contact-us opens exactly one mail, once the lookup has ended.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "DevServer.h"
#include "app/support/MailtoLink.h"
#include "app/support/SupportMessenger.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/RuntimeContext.h"
#include "engine/net/HttpClient.h"
#include "engine/net/LoopbackServers.h"
#include "engine/net/ServiceAddresses.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/platform/UrlOpener.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class SupportMailServerTest : public ::testing::Test {
 protected:
  SupportMailServerTest() {
    settings.SupportEmail = "help@example.org";
    settings.NameOfTheGame = "Stickstride";
  }

  /// Serves `body` with `status` at /json/, counting the requests.
  void Serve(int status, std::string body) {
    server.server.Get("/json/", [this, status, body](const httplib::Request&, httplib::Response& response) {
      ++requests;
      response.status = status;
      response.set_content(body, "application/json");
    });
    server.Start();
  }

  /// Makes the messenger for `host`, starts it, presses contact-us `presses` times at once, and
  /// waits (draining the frame thread) until that many mails opened (on a fresh opener).
  void PressAndWait(const std::string& host, int presses = 1) {
    opener = std::make_shared<Engine::RecordingUrlOpener>();
    Engine::UrlOpener::SetBackEnd(opener);
    geolocation = std::make_unique<Analytics::GeolocationManager>(http, host);
    messenger = std::make_unique<Support::SupportMessenger>(*geolocation, settings);
    messenger->Initialize();
    for (int i = 0; i < presses; ++i) messenger->StartMessaging();
    const auto until = Clock::now() + 10s;
    while (opener->Opened().size() < static_cast<std::size_t>(presses) && Clock::now() < until) {
      Engine::Dispatcher::Main().Drain();
      std::this_thread::sleep_for(1ms);
    }
    Engine::Dispatcher::Main().Drain();
    ASSERT_EQ(opener->Opened().size(), static_cast<std::size_t>(presses)) << "contact-us opened no mail";
  }

  /// The region line of the last mail, decoded.
  std::string Region() const {
    const std::string& link = opener->Opened().back();
    const std::string marker = Support::PercentEncode("\nRegion: ");
    const std::size_t from = link.find(marker);
    const std::size_t to = link.find(Support::PercentEncode("\nAdvertising ID: "));
    if (from == std::string::npos || to == std::string::npos) return "<no region line>";
    std::string region = link.substr(from + marker.size(), to - from - marker.size());
    return region;
  }

  Engine::RuntimeContext runtime;
  std::shared_ptr<Engine::RecordingUrlOpener> opener = std::make_shared<Engine::RecordingUrlOpener>();
  Engine::HttpClient http{Engine::HttpLimits{0.5, 0.8}};
  Support::SupportSettings settings;
  LoopbackServers::TestServer server;
  std::atomic<int> requests = 0;
  std::unique_ptr<Analytics::GeolocationManager> geolocation;
  std::unique_ptr<Support::SupportMessenger> messenger;
};

TEST_F(SupportMailServerTest, TheDevelopmentServersAnswerGivesTheRegionAndTwoEarlyPressesOpenTwoMails) {
  DevTools::DevServerOptions options;
  options.countryCode = "DV";
  DevTools::DevServer dev(options);
  dev.Start();
  PressAndWait(dev.Url(""), 2);
  EXPECT_EQ(Region(), "DV");
  EXPECT_EQ(geolocation->Country(), "Devland");
  const std::string& link = opener->Opened().front();
  EXPECT_EQ(link, opener->Opened().back());
  EXPECT_EQ(link.rfind("mailto:help@example.org?subject=Stickstride&body=%0A%0A%0ADevice%3A%20", 0), 0u) << link;
  for (const char* line : {"\nApp version: 1.0.0\n", "\nAdvertising ID: Platform doesn't support Advertising Identifiers\n",
                           "\nOS version: "})
    EXPECT_NE(link.find(Support::PercentEncode(line)), std::string::npos) << line << " in " << link;
}

TEST_F(SupportMailServerTest, WhatTheServerAnswersDecidesTheRegionLine) {
  const struct {
    const char* name;
    int status;
    std::string body;
    std::string region;     // as the link carries it
    const char* logged;     // a warning fragment, or nothing
  } cases[] = {
      {"good", 200, R"({"status":"success","country":"Utopia","countryCode":"UT","lat":1.5})", "UT", nullptr},
      {"no countryCode", 200, R"({"status":"success","country":"Utopia"})", "", nullptr},
      {"status 500", 500, R"({"countryCode":"UT"})", "n%2Fa", "HTTP 500"},
      {"not JSON", 200, "<html>busy</html>", "n%2Fa", "not a JSON object"},
      {"a list", 200, R"(["UT"])", "n%2Fa", "not a JSON object"},
      {"code not a text", 200, R"({"countryCode":7})", "n%2Fa", "\"countryCode\" is not a text"},
      {"too large", 200, R"({"countryCode":"UT","pad":")" + std::string(5000, 'x') + "\"}", "n%2Fa", "more than 4096"},
      {"rewrites the mail", 200, R"({"countryCode":"UT&cc=evil@example.com\r\nBcc: x"})",
       "UT%26cc%3Devil%40example.com%0D%0ABcc%3A%20x", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackServers::TestServer one;
    std::atomic<int> asked = 0;
    one.server.Get("/json/", [&](const httplib::Request&, httplib::Response& response) {
      ++asked;
      response.status = c.status;
      response.set_content(c.body, "application/json");
    });
    one.Start();
    Engine::LogCapture log;
    PressAndWait(one.Url(""));
    EXPECT_EQ(Region(), c.region);
    if (c.logged) {
      EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.logged));
    } else {
      EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, "Geolocation lookup failed"));
    }
    // One lookup a run: a later press asks the server nothing more.
    messenger->StartMessaging();
    Engine::Dispatcher::Main().Drain();
    Engine::Dispatcher::Main().Drain();
    EXPECT_EQ(opener->Opened().size(), 2u);
    EXPECT_EQ(asked.load(), 1);
    one.Stop();
  }
}

TEST_F(SupportMailServerTest, AServerThatNeverAnswersStillLetsContactUsOpenTheMailAfterTheTimeOut) {
  LoopbackServers::RawListener silent;
  Engine::LogCapture log;
  const auto start = Clock::now();
  PressAndWait(silent.Url(""));
  EXPECT_LT(Clock::now() - start, 5s);
  EXPECT_EQ(Region(), "n%2Fa");
  EXPECT_EQ(geolocation->Country(), "n/a");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Geolocation lookup failed"));
}

TEST_F(SupportMailServerTest, TheHostComesFromTheOverrideOverTheSettingAndNoHostAsksNothing) {
  Serve(200, R"({"country":"Utopia","countryCode":"UT"})");
  Engine::ServiceAddresses::SetOverride(Analytics::GeolocationManager::SERVICE, server.Url("/"));
  PressAndWait("http://127.0.0.1:1");  // the setting, which nothing answers
  EXPECT_EQ(Region(), "UT");
  EXPECT_EQ(requests.load(), 1);

  Engine::ServiceAddresses::SetOverride(Analytics::GeolocationManager::SERVICE, "");
  Engine::LogCapture log;
  PressAndWait("", 2);
  EXPECT_EQ(Region(), "n%2Fa");
  EXPECT_EQ(requests.load(), 1) << "no host, no request";
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "No geolocation host is set"));
}

}  // namespace
