/*
 * Runs HTTP requests on a small pool of worker threads and hands each result back through an
 * Async. Start parses the address and queues a Job; a worker takes it, and Perform opens a
 * connection, registers it in running with a deadline, sends, and turns the outcome into an
 * HttpResponse. A watchdog thread stops connections whose deadline has passed. One mutex guards
 * the state these threads share, and it is not held while a request is sent, stopped or completed.
 * Once Shutdown sets stopping, new requests are answered at once and the threads run out.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/net/HttpModule.h"
#include "engine/net/Url.h"

namespace Engine {
namespace {

using SteadyTime = std::chrono::steady_clock::time_point;

constexpr double kBackstopSeconds = 1.0;

// One request as the frame thread handed it over.
struct Job {
  std::string method;
  Url url;
  std::string body;
  std::string contentType;
  HttpClient::Headers headers;
  AsyncSource<HttpResponse> source;
};

// A connection of the HTTP module, closed when the last holder lets go.
using Connection = std::shared_ptr<void>;

// A request on the wire, for the watchdog that ends it at its deadline.
struct Running {
  Connection client;  // shared: the watchdog stops it outside the lock
  SteadyTime deadline;
  bool stopped = false;
};

// Drops trailing zeros and then a bare point: 2.5 becomes "2.500000" and then "2.5 s", 10 becomes
// "10." and then "10 s".
std::string Seconds(double s) {
  std::string text = std::to_string(s);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text + " s";
}

double Clamp(double wanted, double most) { return wanted > 0.0 && wanted < most ? wanted : most; }

// Our words for the library's failures, with its own name for them in parentheses.
std::string Describe(const HttpTransport::Outcome& outcome, const HttpLimits& limits) {
  using HttpTransport::Failure;
  std::string why;
  switch (outcome.failure) {
    case Failure::Connection: why = "could not connect"; break;
    case Failure::ConnectionTimeout: why = "connecting timed out after " + Seconds(limits.connectSeconds); break;
    case Failure::Read: why = "the answer broke off"; break;
    case Failure::Write: why = "sending the request failed"; break;
    default: why = "the request failed"; break;
  }
  return why + " (" + outcome.libraryWords + ")";
}

void Stop(const Connection& connection) { HttpModule::Shared().api()->stop(connection.get()); }

}  // namespace

struct HttpClient::Impl {
  HttpLimits limits;
  mutable std::mutex mutex;
  std::condition_variable work;   // the workers wait here for jobs
  std::condition_variable watch;  // the watchdog waits here for the next deadline
  std::deque<Job> queue;
  // A list, so the iterator Perform holds stays valid while other workers add and remove entries.
  std::list<Running> running;
  std::size_t busy = 0;  // jobs the workers took and have not completed
  std::vector<std::thread> workers;
  std::thread watchdog;
  bool stopping = false;

  void WorkerLoop();
  void WatchdogLoop();
  HttpResponse Perform(Job& job);
  std::list<Running>::iterator Register(Connection client, bool& refused);
};

void HttpClient::Impl::WorkerLoop() {
  std::unique_lock lock(mutex);
  for (;;) {
    work.wait(lock, [this] { return stopping || !queue.empty(); });
    if (queue.empty()) return;  // stopping, and Shutdown already answered what waited
    Job job = std::move(queue.front());
    queue.pop_front();
    ++busy;
    lock.unlock();
    // Runs unlocked, as sending can last until the deadline and the other workers need the mutex
    // to take jobs.
    HttpResponse response = Perform(job);
    job.source.Complete(std::move(response));
    lock.lock();
    --busy;
  }
}

void HttpClient::Impl::WatchdogLoop() {
  std::unique_lock lock(mutex);
  while (!stopping) {
    // Stopped entries count as the latest possible, so a stopped entry comes first only when no
    // live one is left.
    const auto next = std::min_element(running.begin(), running.end(), [](const Running& a, const Running& b) {
      return (a.stopped ? SteadyTime::max() : a.deadline) < (b.stopped ? SteadyTime::max() : b.deadline);
    });
    // Nothing to time: sleep until Register adds a request or Shutdown wakes the thread.
    if (next == running.end() || next->stopped) {
      watch.wait(lock);
      continue;
    }
    if (const SteadyTime due = next->deadline; std::chrono::steady_clock::now() < due) {
      watch.wait_until(lock, due);  // by value: the entry may go while this waits
      continue;
    }
    next->stopped = true;
    // This copy keeps the connection open through Stop even if Perform erases the entry and
    // returns meanwhile.
    Connection client = next->client;
    // Stopping waits while the library connects, so it is done outside the lock.
    lock.unlock();
    Stop(client);
    lock.lock();
  }
}

std::list<Running>::iterator HttpClient::Impl::Register(Connection client, bool& refused) {
  std::lock_guard lock(mutex);
  // Checked under the same lock that Shutdown takes to set stopping: a request is either in
  // running for Shutdown to cut, or refused here before it is sent.
  refused = stopping;
  if (refused) return running.end();
  // The clock starts when a worker registers the request, so time spent in the queue is not
  // counted.
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(limits.requestSeconds));
  auto entry = running.insert(running.end(), Running{std::move(client), deadline, false});
  watch.notify_one();
  return entry;
}

HttpResponse HttpClient::Impl::Perform(Job& job) {
  HttpResponse response;
  const HttpModule& module = HttpModule::Shared();
  if (!module.api()) {
    response.error = "HTTP is unavailable: " + module.error();
    return response;
  }
  const HttpTransport::Api& api = *module.api();
  // A shared_ptr calls its deleter even for a null pointer, so a failed open must be filtered out
  // here.
  Connection client(api.open(job.url.origin().c_str()), [close = api.close](void* c) {
    if (c) close(c);
  });
  if (!client) {
    response.error = "this build cannot reach " + job.url.scheme + ":// addresses";
    return response;
  }
  HttpTransport::Request request{job.method, job.url.target, std::move(job.headers), std::move(job.body),
                                 std::move(job.contentType), limits.connectSeconds,
                                 // The watchdog ends the request at its deadline; the socket's own
                                 // time-outs, a little later, only stand behind it.
                                 limits.requestSeconds + kBackstopSeconds, limits.maxBodyBytes};
  bool refused = false;
  auto entry = Register(client, refused);
  if (refused) {
    response.error = CANCELLED;
    return response;
  }
  HttpTransport::Outcome outcome;
  api.send(client.get(), request, outcome);
  const bool failed = outcome.failure != HttpTransport::Failure::None;
  bool cut = false;
  bool shuttingDown = false;
  {
    // The entry must be read and erased under the lock, since the watchdog and Shutdown set
    // stopped from other threads.
    std::lock_guard lock(mutex);
    // A request that failed once its deadline had passed was the deadline's, whoever noticed.
    cut = entry->stopped || (failed && std::chrono::steady_clock::now() >= entry->deadline);
    shuttingDown = stopping;
    running.erase(entry);
  }
  // Size comes first: the module refuses an oversized answer by aborting the send, which also sets
  // a failure that would otherwise be reported instead. An entry already stopped is reported as
  // cut even if its answer arrived.
  if (outcome.tooLarge)
    response.error = "the answer is larger than " + std::to_string(limits.maxBodyBytes) + " bytes";
  else if (cut && shuttingDown)
    response.error = CANCELLED;
  else if (cut)
    response.error = "timed out after " + Seconds(limits.requestSeconds);
  else if (failed)
    response.error = Describe(outcome, limits);
  else {
    response.status = outcome.status;
    response.body = std::move(outcome.body);
  }
  return response;
}

HttpClient::HttpClient(HttpLimits limits) : impl_(std::make_unique<Impl>()) {
  const HttpLimits most;
  impl_->limits.connectSeconds = Clamp(limits.connectSeconds, most.connectSeconds);
  impl_->limits.requestSeconds = Clamp(limits.requestSeconds, most.requestSeconds);
  impl_->limits.maxBodyBytes =
      limits.maxBodyBytes > 0 ? std::min(limits.maxBodyBytes, most.maxBodyBytes) : most.maxBodyBytes;
}

HttpClient::~HttpClient() { Shutdown(); }

Async<HttpResponse> HttpClient::Get(const std::string& url, Headers headers) {
  return Start("GET", url, {}, {}, std::move(headers));
}

Async<HttpResponse> HttpClient::Post(const std::string& url, std::string body, std::string contentType,
                                     Headers headers) {
  return Start("POST", url, std::move(body), std::move(contentType), std::move(headers));
}

Async<HttpResponse> HttpClient::Start(std::string method, const std::string& url, std::string body,
                                      std::string contentType, Headers headers) {
  AsyncSource<HttpResponse> source;
  Async<HttpResponse> operation = source.operation();
  std::string why;
  std::optional<Url> parsed = Url::Parse(url, why);
  if (!parsed) {
    source.Complete(HttpResponse{0, {}, "not an address to fetch from: " + why});
    return operation;
  }
  {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->stopping) {
      impl_->queue.push_back(
          Job{std::move(method), std::move(*parsed), std::move(body), std::move(contentType), std::move(headers), source});
      // The threads start with the first valid request, under the lock, so two first requests at
      // once cannot start two sets.
      if (impl_->workers.empty()) {
        for (int i = 0; i < kWorkers; ++i) impl_->workers.emplace_back([impl = impl_.get()] { impl->WorkerLoop(); });
        impl_->watchdog = std::thread([impl = impl_.get()] { impl->WatchdogLoop(); });
      }
      impl_->work.notify_one();
      return operation;
    }
  }
  source.Complete(HttpResponse{0, {}, CANCELLED});
  return operation;
}

// busy drops only after Complete, so a request whose response is already out can still be counted
// for a moment.
std::size_t HttpClient::InFlight() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->queue.size() + impl_->busy;
}

const HttpLimits& HttpClient::limits() const { return impl_->limits; }

void HttpClient::Shutdown() {
  std::deque<Job> waiting;
  std::vector<Connection> cut;
  {
    std::lock_guard lock(impl_->mutex);
    if (impl_->stopping) return;
    impl_->stopping = true;
    // Taking the whole queue makes each worker find it empty and leave its loop.
    waiting.swap(impl_->queue);
    for (Running& r : impl_->running) {
      r.stopped = true;
      cut.push_back(r.client);
    }
  }
  impl_->work.notify_all();
  impl_->watch.notify_all();
  for (Job& job : waiting) job.source.Complete(HttpResponse{0, {}, CANCELLED});
  // Only the connections are stopped here; the workers complete those requests themselves and need
  // the mutex to do so, which is why it is released by now.
  for (const Connection& client : cut) Stop(client);
  // Start adds no threads once stopping is set, so workers can be walked without the lock.
  for (std::thread& worker : impl_->workers) worker.join();
  if (impl_->watchdog.joinable()) impl_->watchdog.join();
}

}  // namespace Engine
