#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace DevTools {

/// What the development server serves.
struct DevServerOptions {
  /// Answers GET /remote-config; read again at every request, so it can be edited while the game
  /// runs. Missing: 404.
  std::filesystem::path remoteConfigFile;
  /// Where POST /collect appends what it receives, one JSON line per event (empty: received and
  /// counted, written nowhere).
  std::filesystem::path eventsFile;
  /// The geolocation answer at GET /json/.
  std::string country = "Devland";
  std::string countryCode = "DV";
  /// The first this many remote-configuration requests are answered 503, to watch the retries.
  int failFirst = 0;
  /// The first this many POST /collect requests are answered 503, to watch the outboxes hold on.
  int failCollectFirst = 0;
};

/// A small HTTP server on 127.0.0.1 standing in for the game's outside services while it is
/// developed and tested:
///   GET  /remote-config  the remote configuration, a JSON object of key → value, from a file
///   GET  /json/          a geolocation answer, {"country": ..., "countryCode": ...}
///   POST /collect        an analytics batch: a JSON array of events (or one event object);
///                        each event is appended to the events file as one line of JSON, and
///                        once they are written the answer confirms the batch's ids:
///                        {"accepted": N, "confirmed": ["id", ...]} (CollectorBatch)
/// Bodies over 64 KiB and batches that are not JSON are refused (413, 400). It serves on threads
/// of its own; every operation may be called from any thread.
class DevServer {
 public:
  static constexpr std::size_t kMaxBodyBytes = std::size_t{64} << 10;

  explicit DevServer(DevServerOptions options);
  ~DevServer();
  DevServer(const DevServer&) = delete;
  DevServer& operator=(const DevServer&) = delete;

  /// Listens on 127.0.0.1:`port` (0: a free port the system picks) and returns the port once it
  /// serves; throws std::runtime_error when the port cannot be had.
  int Start(int port = 0);
  /// Stops serving and waits for its threads; the destructor calls it.
  void Stop();

  int port() const;
  /// "http://127.0.0.1:PORT" + `path`.
  std::string Url(const std::string& path) const;
  int remoteConfigRequests() const;
  int collectedEvents() const;
  /// POST /collect requests received, failed ones included.
  int collectRequests() const;
  /// Distinct event ids collected, and events that came with an id collected before (an
  /// outbox that delivered twice).
  std::size_t collectedIds() const;
  int repeatedIds() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace DevTools
