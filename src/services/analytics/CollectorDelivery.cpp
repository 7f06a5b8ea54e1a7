/*
 * Runs the send cycle for an outbox. Kick starts SendBatch, whose response goes to Answered; that
 * either removes the confirmed events and kicks again, or goes to RetryLater, which kicks after a
 * wait. busy_ stays true from the request through any retry wait, which is what keeps a second
 * request from starting.
 */
#include "services/analytics/CollectorDelivery.h"

#include <algorithm>

#include "engine/core/DelayAsync.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "services/analytics/CollectorAnswer.h"
#include "services/analytics/Outbox.h"

namespace Analytics::Sdk {

CollectorDelivery::CollectorDelivery(Outbox& outbox, Engine::HttpClient& http, std::string network,
                                     DeliveryOptions options)
    : outbox_(outbox), http_(http), network_(std::move(network)), options_(std::move(options)) {
  // A batch size of 0 becomes 1, so the limit passed to the outbox always allows an event.
  options_.batchSize = std::max<std::size_t>(options_.batchSize, 1);
}

CollectorDelivery::~CollectorDelivery() = default;

void CollectorDelivery::Kick() {
  if (busy_ || options_.url.empty() || outbox_.events().empty()) return;
  SendBatch();
}

void CollectorDelivery::SendBatch() {
  const std::vector<OutboxEvent> batch = outbox_.Oldest(options_.batchSize, options_.batchBytes);
  if (batch.empty()) {
    busy_ = false;
    return;
  }
  busy_ = true;
  Engine::Json body = Engine::Json::array();
  std::vector<std::string> sent;
  for (const OutboxEvent& event : batch) {
    body.push_back({{"id", event.id}, {"network", network_}, {"name", event.name}, {"parameters", event.parameters}});
    sent.push_back(event.id);
  }
  // The callback may run after this object is destroyed. It holds only a weak reference to alive_,
  // and must test it before touching this.
  std::weak_ptr<const bool> alive = alive_;
  // The replace handler turns invalid UTF-8 in an event into the replacement character; the
  // default handler would throw here, with busy_ already set.
  http_.Post(options_.url, body.dump(-1, ' ', false, Engine::Json::error_handler_t::replace), "application/json")
      .Then([this, alive, sent](const Engine::Async<Engine::HttpResponse>& op) {
        if (!alive.expired()) Answered(op.Result(), sent);
      });
}

void CollectorDelivery::Answered(const Engine::HttpResponse& response, const std::vector<std::string>& sent) {
  if (!response.ok()) return RetryLater(response.Describe());
  std::string why;
  std::optional<std::vector<std::string>> confirmed = CollectorAnswer::Read(response.body, why);
  if (!confirmed) return RetryLater("the collector's answer is unreadable: " + why);
  // Only ids from this request count. If a, b and c were sent and the answer confirms a and x,
  // only a is removed; b and c stay and go out again with the next batch.
  std::vector<std::string> ours;
  for (const std::string& id : *confirmed)
    if (std::find(sent.begin(), sent.end(), id) != sent.end()) ours.push_back(id);
  // Treated as a failure so that the retry wait applies; kicking at once would send the same
  // events in a tight loop.
  if (ours.empty()) return RetryLater("the collector confirmed none of the batch");
  outbox_.Remove(ours);
  if (failing_) Engine::Log::Info("analytics", network_ + ": the collector takes events again");
  failing_ = false;
  // Must be cleared before Kick, which returns early while busy_ is set.
  busy_ = false;
  Kick();
}

void CollectorDelivery::RetryLater(const std::string& why) {
  if (!failing_)
    Engine::Log::Warning("analytics", network_ + ": delivery to the collector failed (" + why +
                                          "); the events stay in the outbox and are sent again");
  failing_ = true;
  std::weak_ptr<const bool> alive = alive_;
  Engine::DelayAsync(options_.retrySeconds).Then([this, alive](const Engine::Async<void>&) {
    if (alive.expired()) return;
    busy_ = false;
    Kick();
  });
}

}  // namespace Analytics::Sdk
