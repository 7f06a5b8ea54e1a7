/*
 * Runs a small HTTP server on the loopback address that serves a configuration file, a geolocation
 * answer and a collector for event batches. Start binds the port and runs the library's loop on a
 * thread of its own; Stop ends the loop and joins that thread. Handlers run on the library's
 * threads while the owner reads the counters, so the counters are atomic or guarded by
 * `eventsMutex`. Both the configuration and the collector can fail their first requests on
 * purpose.
 */
#include "DevServer.h"

#include <httplib.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "CollectorBatch.h"
#include "engine/data/JsonParser.h"

namespace DevTools {

struct DevServer::Impl {
  DevServerOptions options;
  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::atomic<int> remoteConfigRequests{0};
  std::atomic<int> collectedEvents{0};
  // Set when the listening loop returns, so that Start does not wait forever for a loop that has
  // already given up.
  std::atomic<bool> loopEnded{false};
  std::atomic<int> collectRequests{0};
  std::mutex eventsMutex;  // the server's threads append in turn; guards the ids too
  std::set<std::string> ids;  // every event id collected
  int repeatedIds = 0;        // events whose id had been collected before

  void Routes();
  void RemoteConfig(httplib::Response& response);
  void Collect(const httplib::Request& request, httplib::Response& response);
};

// The handlers capture `this`, which stays valid because the Impl lives on the heap and its thread
// is joined before it is destroyed.
void DevServer::Impl::Routes() {
  // The library refuses a larger body itself, before Collect sees it.
  server.set_payload_max_length(kMaxBodyBytes);
  server.Get("/", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(
        "Stickstride development server\n"
        "  GET  /remote-config  the remote configuration\n"
        "  GET  /json/          a geolocation answer\n"
        "  POST /collect        an analytics batch (a JSON array of events)\n",
        "text/plain");
  });
  server.Get("/remote-config", [this](const httplib::Request&, httplib::Response& response) { RemoteConfig(response); });
  server.Get("/json/", [this](const httplib::Request& request, httplib::Response& response) {
    Engine::Json answer{{"status", "success"},
                        {"country", options.country},
                        {"countryCode", options.countryCode},
                        {"query", request.remote_addr}};
    response.set_content(answer.dump(), "application/json");
  });
  server.Post("/collect",
              [this](const httplib::Request& request, httplib::Response& response) { Collect(request, response); });
}

void DevServer::Impl::RemoteConfig(httplib::Response& response) {
  // The atomic increment gives each request its own number. With `failFirst` at 2, requests 1 and
  // 2 get 503 and the third is served.
  const int request = ++remoteConfigRequests;
  if (request <= options.failFirst) {
    response.status = 503;
    response.set_content("failing on purpose (request " + std::to_string(request) + " of the first " +
                             std::to_string(options.failFirst) + ")\n",
                         "text/plain");
    return;
  }
  // Opened anew for each request, so an edit to the file shows without a restart.
  std::ifstream in(options.remoteConfigFile, std::ios::binary);
  if (!in) {
    response.status = 404;
    response.set_content("no remote configuration file: " + options.remoteConfigFile.string() + "\n", "text/plain");
    return;
  }
  std::ostringstream text;
  text << in.rdbuf();
  response.set_content(text.str(), "application/json");
}

void DevServer::Impl::Collect(const httplib::Request& request, httplib::Response& response) {
  // Counts each batch that reaches this handler, including those answered 503, 400 or 500.
  const int number = ++collectRequests;
  if (number <= options.failCollectFirst) {
    response.status = 503;
    response.set_content("failing on purpose (batch " + std::to_string(number) + " of the first " +
                             std::to_string(options.failCollectFirst) + ")\n",
                         "text/plain");
    return;
  }
  std::string why;
  std::optional<CollectorBatch> batch = CollectorBatch::Read(request.body, why);
  if (!batch) {
    response.status = 400;
    response.set_content("a batch is a JSON array of events, or one event object\n", "text/plain");
    return;
  }
  // The text is built before the lock is taken, to keep the locked part short. Compact dumps
  // escape line breaks inside strings, so each event takes one line.
  std::string lines;
  for (const CollectorBatch::Event& event : batch->events)
    lines += event.json.dump(-1, ' ', false, Engine::Json::error_handler_t::replace) + "\n";
  // Confirmed only once written: a batch the file did not take is answered 500, and its sender
  // keeps it.
  std::lock_guard lock(eventsMutex);
  // With no file configured nothing is written, but the batch is still counted and confirmed.
  if (!options.eventsFile.empty()) {
    std::ofstream out(options.eventsFile, std::ios::binary | std::ios::app);
    out << lines;
    // Flushing pushes the buffered text out, so a failed write shows now. A file that did not open
    // fails here as well.
    if (!out.flush()) {
      response.status = 500;
      response.set_content("cannot write " + options.eventsFile.string() + "\n", "text/plain");
      return;
    }
  }
  // Done after the write, so a batch answered 500 leaves no ids behind and its resending is not
  // counted as a repeat. An id found twice within one batch does count as one.
  for (const CollectorBatch::Event& event : batch->events)
    if (event.id && !ids.insert(*event.id).second) ++repeatedIds;
  // Counts events, not ids: repeated ones and those without an id are included.
  collectedEvents += static_cast<int>(batch->events.size());
  response.set_content(CollectorBatch::Answer(*batch), "application/json");
}

DevServer::DevServer(DevServerOptions options) : impl_(std::make_unique<Impl>()) {
  impl_->options = std::move(options);
  impl_->Routes();
}

// Destroying a std::thread that is still joinable ends the program, so the loop is stopped and
// joined first.
DevServer::~DevServer() { Stop(); }

int DevServer::Start(int port) {
  // Already running: the port in use is returned and the argument is ignored.
  if (impl_->thread.joinable()) return impl_->port;
  // Port 0 lets the system pick a free one; the library reports failure there with a negative
  // number.
  const bool bound = port == 0 ? (impl_->port = impl_->server.bind_to_any_port("127.0.0.1")) > 0
                               : impl_->server.bind_to_port("127.0.0.1", impl_->port = port);
  if (!bound) throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port));
  impl_->loopEnded = false;
  impl_->thread = std::thread([impl = impl_.get()] {
    impl->server.listen_after_bind();
    impl->loopEnded = true;
  });
  // The library has no "ready" signal: wait until its loop runs (or has already given up).
  while (!impl_->server.is_running() && !impl_->loopEnded) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (impl_->loopEnded) {
    // Joined before throwing, so the thread is no longer joinable and a later Stop returns at
    // once.
    impl_->thread.join();
    throw std::runtime_error("cannot serve on 127.0.0.1:" + std::to_string(impl_->port));
  }
  return impl_->port;
}

void DevServer::Stop() {
  if (!impl_->thread.joinable()) return;
  // Stopping makes the listening call return; without it the join would wait forever.
  impl_->server.stop();
  impl_->thread.join();
}

// Zero before the first Start; Stop does not reset it.
int DevServer::port() const { return impl_->port; }

std::string DevServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(impl_->port) + path;
}

int DevServer::remoteConfigRequests() const { return impl_->remoteConfigRequests; }

int DevServer::collectedEvents() const { return impl_->collectedEvents; }

int DevServer::collectRequests() const { return impl_->collectRequests; }

std::size_t DevServer::collectedIds() const {
  // The set is not atomic, and a handler may be inserting into it at this moment.
  std::lock_guard lock(impl_->eventsMutex);
  return impl_->ids.size();
}

int DevServer::repeatedIds() const {
  std::lock_guard lock(impl_->eventsMutex);
  return impl_->repeatedIds;
}

}  // namespace DevTools
