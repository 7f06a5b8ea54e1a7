#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Async.h"
#include "engine/net/HttpResponse.h"

namespace Engine {

/// How long a request may take and how much it may bring back. The defaults are also the most
/// any client allows: a client asked for more keeps these.
struct HttpLimits {
  double connectSeconds = 5.0;                 // to open the connection
  double requestSeconds = 10.0;                // the whole request, connection included
  std::size_t maxBodyBytes = std::size_t{64} << 10;  // the answer's body, after decompression
};

/// HTTP GET and POST for the game's outside services (remote configuration, geolocation, the
/// analytics collector), off the frame thread.
///
/// Each request runs on one of the client's worker threads, started with the first request, and
/// returns at once an operation that completes with an HttpResponse; as with every Async, what
/// joins it with Then or co_await resumes on the frame thread of the runtime current when it
/// joined, through that runtime's dispatcher. The operation never fails: no answer, a time-out,
/// a refused address or an answer over the size cap complete it with `status` 0 and the reason
/// in `error`, so a caller only ever looks at the response.
///
/// Limits hold against any server: the connection must open within `connectSeconds`, the whole
/// request (including an answer that trickles in a byte at a time) ends after `requestSeconds`,
/// and a body longer than `maxBodyBytes` is cut off and reported. Redirects are not followed.
/// Looking up a host name is the system resolver's and cannot be cut short: use addresses, or
/// names the resolver answers at once.
///
/// Thread-safe. Destroying the client (or Shutdown) cuts the requests still running and
/// completes every unfinished one with the error "cancelled: the HTTP client shut down", then
/// joins its threads; it knows nothing of what the requests are for.
///
///     Engine::HttpClient http;                        // one per game, shared by the services
///     http.Get("http://127.0.0.1:8787/remote-config").Then([](const Engine::Async<Engine::HttpResponse>& op) {
///       const Engine::HttpResponse& r = op.Result();  // on the frame thread
///       if (r.ok()) Use(r.body); else Engine::Log::Warning("net", r.Describe());
///     });
class HttpClient {
 public:
  /// Header names and values sent with a request, in order.
  using Headers = std::vector<std::pair<std::string, std::string>>;
  /// Requests run at once at most; more wait their turn. Enough that one hung server holds up
  /// none of the other services.
  static constexpr int kWorkers = 4;
  static constexpr const char* CANCELLED = "cancelled: the HTTP client shut down";

  /// Each limit is kept to at most its default (and more than zero).
  explicit HttpClient(HttpLimits limits = {});
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  /// GET `url` (http:// or https://).
  Async<HttpResponse> Get(const std::string& url, Headers headers = {});
  /// POST `body` as `contentType` to `url`.
  Async<HttpResponse> Post(const std::string& url, std::string body, std::string contentType, Headers headers = {});

  /// Requests waiting or running now (tests wait on it; teardown reports it).
  std::size_t InFlight() const;
  const HttpLimits& limits() const;
  /// Cuts what runs, completes everything unfinished with CANCELLED and joins the threads; later
  /// requests complete at once with the same error. The destructor calls it.
  void Shutdown();

 private:
  struct Impl;
  Async<HttpResponse> Start(std::string method, const std::string& url, std::string body, std::string contentType,
                            Headers headers);

  std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
