#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class HttpClient;
struct HttpResponse;
}  // namespace Engine

namespace Analytics::Sdk {

class Outbox;

/// How an SDK stand-in hands its outbox to the collector.
struct DeliveryOptions {
  std::string url;                                  // the collector's POST address; empty: no delivery
  std::size_t batchSize = 50;                       // events per request at most
  std::size_t batchBytes = std::size_t{32} << 10;   // and at most this much of their text
  double retrySeconds = 5.0;                        // real time to wait after a failed request
};

/// Delivers an outbox to the collector, at least once: it POSTs the oldest events as a JSON
/// array ([{"id", "network", "name", "parameters"}...]) and removes from the outbox only the ids
/// the collector's answer confirms (CollectorAnswer), so a request that fails, times out or is
/// cut by a kill leaves every event of it in the outbox to be sent again. One request at a time;
/// after a failure it waits `retrySeconds` of real time (the simulated clock in headless runs)
/// and tries again, as long as the outbox has events. The collector tells a repeated id apart.
/// Frame thread only (answers resume on it); the outbox and the client must outlive it.
class CollectorDelivery {
 public:
  CollectorDelivery(Outbox& outbox, Engine::HttpClient& http, std::string network, DeliveryOptions options);
  ~CollectorDelivery();
  CollectorDelivery(const CollectorDelivery&) = delete;
  CollectorDelivery& operator=(const CollectorDelivery&) = delete;

  /// Starts sending when there is an address, something to send and no request or wait running.
  void Kick();
  /// A request or a retry wait is running.
  bool Busy() const { return busy_; }
  const DeliveryOptions& options() const { return options_; }

 private:
  void SendBatch();
  void Answered(const Engine::HttpResponse& response, const std::vector<std::string>& sent);
  void RetryLater(const std::string& why);

  Outbox& outbox_;
  Engine::HttpClient& http_;
  std::string network_;
  DeliveryOptions options_;
  bool busy_ = false;
  bool failing_ = false;  // the last request failed (logged once until one works again)
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);  // answers hold it weakly
};

}  // namespace Analytics::Sdk
