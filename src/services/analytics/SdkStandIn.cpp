/*
 * Ties an outbox to its delivery: each event is announced, stored and then the delivery is kicked.
 */
#include "services/analytics/SdkStandIn.h"

namespace Analytics::Sdk {

SdkStandIn::SdkStandIn(SdkEnvironment& environment, std::string network)
    : environment_(environment),
      network_(std::move(network)),
      outbox_(environment.files, environment.folder / network_ / "outbox.json", environment.outboxMaxBytes),
      delivery_(outbox_, environment.http, network_, environment.delivery) {
  delivery_.Kick();
}

void SdkStandIn::Send(const std::string& eventName, Engine::Json parameters) {
  // Must come before Append: SentEvent only refers to `parameters`, which the next line moves
  // away. Listeners therefore also hear events the outbox refuses.
  environment_.OnSent.Invoke(SentEvent{network_, eventName, parameters});
  outbox_.Append(eventName, std::move(parameters));
  delivery_.Kick();
}

}  // namespace Analytics::Sdk
