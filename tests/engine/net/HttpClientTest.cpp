// The HTTP client against servers on 127.0.0.1: answers come back on the frame thread, and no
// server, however slow, silent or generous, holds a request past its limits.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Async.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/RuntimeContext.h"
#include "engine/net/HttpClient.h"
#include "engine/net/LoopbackServers.h"

namespace {

using Engine::HttpClient;
using Engine::HttpLimits;
using Engine::HttpResponse;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A client with short limits, so that the time-outs are seen in a fraction of a second, and the
// frame thread of one runtime.
class HttpClientTest : public ::testing::Test {
 protected:
  HttpClientTest() {
    server.server.Get("/hello", [](const httplib::Request&, httplib::Response& r) { r.set_content("hello", "text/plain"); });
    server.server.Post("/echo", [](const httplib::Request& q, httplib::Response& r) {
      r.set_content(q.get_header_value("Content-Type") + "|" + q.body, "text/plain");
    });
    server.server.Get("/busy", [](const httplib::Request&, httplib::Response& r) {
      r.status = 503;
      r.set_content("busy", "text/plain");
    });
    server.server.Get("/sized", [](const httplib::Request& q, httplib::Response& r) {
      r.set_content(std::string(std::stoul(q.get_param_value("bytes")), 'x'), "text/plain");
    });
    server.server.Get("/chunked", [](const httplib::Request& q, httplib::Response& r) {
      const std::size_t bytes = std::stoul(q.get_param_value("bytes"));
      r.set_chunked_content_provider("text/plain", [bytes, sent = std::size_t{0}](std::size_t, httplib::DataSink& sink) mutable {
        const std::string piece(std::min<std::size_t>(4096, bytes - sent), 'x');
        sent += piece.size();
        if (!sink.write(piece.data(), piece.size())) return false;
        if (sent == bytes) sink.done();
        return true;
      });
    });
    // A byte every 50 ms, for ever: each read is well within the read time-out.
    server.server.Get("/trickle", [](const httplib::Request&, httplib::Response& r) {
      r.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
        std::this_thread::sleep_for(50ms);
        return sink.write("x", 1);
      });
    });
    server.Start();
  }

  // Waits (on the frame thread, draining its dispatcher) for the request's continuation.
  HttpResponse Wait(const Engine::Async<HttpResponse>& request) {
    std::optional<HttpResponse> seen;
    request.Then([&](const Engine::Async<HttpResponse>& op) {
      seen = op.Result();
      continuationThread = std::this_thread::get_id();
    });
    const auto until = Clock::now() + 20s;
    while (!seen && Clock::now() < until) {
      Engine::Dispatcher::Main().Drain();
      std::this_thread::sleep_for(1ms);
    }
    if (!seen) ADD_FAILURE() << "the request never completed";
    return seen.value_or(HttpResponse{});
  }

  Engine::RuntimeContext runtime;
  LoopbackServers::TestServer server;
  HttpClient http{HttpLimits{0.5, 0.6, 1024}};
  std::thread::id continuationThread;
};

TEST_F(HttpClientTest, AGetAnswersWithTheStatusAndBodyOnTheFrameThreadOnlyWhenItDrains) {
  Engine::Async<HttpResponse> request = http.Get(server.Url("/hello"));
  std::optional<HttpResponse> seen;
  request.Then([&](const Engine::Async<HttpResponse>& op) { seen = op.Result(); });
  // The answer arrives on a worker; it waits there until the frame thread drains.
  const auto until = Clock::now() + 10s;
  while (!request.IsDone() && Clock::now() < until) std::this_thread::sleep_for(1ms);
  ASSERT_TRUE(request.IsDone());
  EXPECT_FALSE(seen) << "a continuation ran off the frame thread";
  Engine::Dispatcher::Main().Drain();
  ASSERT_TRUE(seen);
  EXPECT_TRUE(seen->ok());
  EXPECT_EQ(seen->status, 200);
  EXPECT_EQ(seen->body, "hello");

  Wait(http.Get(server.Url("/hello")));
  EXPECT_EQ(continuationThread, std::this_thread::get_id());
}

TEST_F(HttpClientTest, APostSendsItsBodyAndContentType) {
  const HttpResponse r = Wait(http.Post(server.Url("/echo"), R"([{"event":"bi_install"}])", "application/json"));
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, R"(application/json|[{"event":"bi_install"}])");
}

TEST_F(HttpClientTest, AnErrorStatusIsAWholeAnswerThatIsNotOk) {
  const HttpResponse r = Wait(http.Get(server.Url("/busy")));
  EXPECT_EQ(r.status, 503);
  EXPECT_EQ(r.body, "busy");
  EXPECT_TRUE(r.error.empty());
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.Describe(), "HTTP 503");
}

TEST_F(HttpClientTest, ABodyOverTheCapIsRefusedWhetherItsLengthIsGivenOrNot) {
  struct Case {
    const char* path;
    bool within;
  };
  const Case cases[] = {
      {"/sized?bytes=1024", true},    // exactly the cap
      {"/sized?bytes=1025", false},   // its length says too much: refused before the body
      {"/chunked?bytes=1024", true},
      {"/chunked?bytes=1025", false},  // no length: counted as it comes
      {"/chunked?bytes=200000", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const HttpResponse r = Wait(http.Get(server.Url(c.path)));
    if (c.within) {
      EXPECT_TRUE(r.ok()) << r.Describe();
      EXPECT_EQ(r.body.size(), 1024u);
    } else {
      EXPECT_EQ(r.status, 0);
      EXPECT_TRUE(r.body.empty());
      EXPECT_EQ(r.error, "the answer is larger than 1024 bytes");
    }
  }
}

TEST_F(HttpClientTest, AServerThatAcceptsAndNeverAnswersIsLeftAtTheRequestDeadline) {
  LoopbackServers::RawListener silent;
  const auto start = Clock::now();
  Engine::Async<HttpResponse> request = http.Get(silent.Url("/remote-config"));
  EXPECT_LT(SecondsSince(start), 0.1) << "the call waited for the server";
  const HttpResponse r = Wait(request);
  const double took = SecondsSince(start);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.error, "timed out after 0.6 s");
  EXPECT_GE(took, 0.55);
  EXPECT_LT(took, 3.0);
}

TEST_F(HttpClientTest, AnAnswerThatTricklesInIsCutAtTheWholeRequestDeadline) {
  // Every byte comes within the read time-out; only the deadline of the whole request ends it.
  const auto start = Clock::now();
  const HttpResponse r = Wait(http.Get(server.Url("/trickle")));
  const double took = SecondsSince(start);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.error, "timed out after 0.6 s");
  EXPECT_LT(took, 3.0);
}

TEST_F(HttpClientTest, NoServerAndBadAddressesAnswerWithWhy) {
  LoopbackServers::RawListener closed(false);
  const HttpResponse refused = Wait(http.Get(closed.Url("/")));
  EXPECT_EQ(refused.status, 0);
  EXPECT_EQ(refused.error.rfind("could not connect", 0), 0u) << refused.error;

  struct Case {
    const char* url;
    const char* why;
  };
  const Case bad[] = {
      {"", "an address starts with http:// or https://"},
      {"ftp://127.0.0.1/x", "only http:// and https:// addresses are served, not ftp://"},
      {"http://127.0.0.1:99999/", "the port is a number from 1 to 65535"},
  };
  for (const Case& c : bad) {
    SCOPED_TRACE(c.url);
    Engine::Async<HttpResponse> request = http.Get(c.url);
    EXPECT_TRUE(request.IsDone()) << "a bad address is answered at once";
    EXPECT_EQ(Wait(request).error, std::string("not an address to fetch from: ") + c.why);
  }
  EXPECT_EQ(http.InFlight(), 0u);
}

TEST_F(HttpClientTest, NoClientWaitsLongerOrTakesMoreThanTheMost) {
  const HttpLimits most;
  EXPECT_EQ(most.connectSeconds, 5.0);
  EXPECT_EQ(most.requestSeconds, 10.0);
  EXPECT_EQ(most.maxBodyBytes, 65536u);
  HttpClient generous(HttpLimits{60.0, 600.0, std::size_t{1} << 30});
  EXPECT_EQ(generous.limits().connectSeconds, 5.0);
  EXPECT_EQ(generous.limits().requestSeconds, 10.0);
  EXPECT_EQ(generous.limits().maxBodyBytes, 65536u);
  HttpClient zero(HttpLimits{0.0, -1.0, 0});
  EXPECT_EQ(zero.limits().requestSeconds, 10.0) << "no limit is not an unlimited request";
  EXPECT_EQ(zero.limits().maxBodyBytes, 65536u);
}

TEST(HttpClientShutdown, CutsWhatRunsAtOnceAndAnswersEveryRequestCancelled) {
  Engine::RuntimeContext runtime;
  LoopbackServers::RawListener silent;
  auto http = std::make_unique<HttpClient>();  // the full ten seconds
  std::vector<Engine::Async<HttpResponse>> requests;
  for (int i = 0; i < HttpClient::kWorkers + 2; ++i) requests.push_back(http->Get(silent.Url("/")));  // two wait
  EXPECT_EQ(http->InFlight(), requests.size());
  std::this_thread::sleep_for(100ms);  // the workers are blocked reading
  const auto start = Clock::now();
  http->Shutdown();
  EXPECT_LT(SecondsSince(start), 2.0) << "shutting down waited for the silent server";
  for (const auto& request : requests) {
    ASSERT_TRUE(request.IsDone());
    EXPECT_EQ(request.Result().error, HttpClient::CANCELLED);
  }
  Engine::Async<HttpResponse> late = http->Get(silent.Url("/"));
  ASSERT_TRUE(late.IsDone());
  EXPECT_EQ(late.Result().error, HttpClient::CANCELLED);
  http.reset();
  Engine::Dispatcher::Main().Drain();
}

}  // namespace
