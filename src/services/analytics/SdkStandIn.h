#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "services/analytics/CollectorDelivery.h"
#include "services/analytics/Outbox.h"
#include "services/analytics/SdkEnvironment.h"

namespace Analytics::Sdk {

/// Base of the local stand-ins for the analytics services' SDKs: what one sends goes to its
/// outbox ("<folder>/<network>/outbox.json") and on to the collector; events left in the outbox
/// by an earlier run are delivered from the start. Frame thread only.
class SdkStandIn {
 public:
  SdkStandIn(SdkEnvironment& environment, std::string network);
  virtual ~SdkStandIn() = default;
  SdkStandIn(const SdkStandIn&) = delete;
  SdkStandIn& operator=(const SdkStandIn&) = delete;

  const std::string& network() const { return network_; }
  Outbox& outbox() { return outbox_; }
  CollectorDelivery& delivery() { return delivery_; }
  /// This service's own folder.
  std::filesystem::path Folder() const { return environment_.folder / network_; }

 protected:
  /// Keeps the event for the collector and tells OnSent.
  void Send(const std::string& eventName, Engine::Json parameters);
  SdkEnvironment& environment() { return environment_; }

 private:
  SdkEnvironment& environment_;
  std::string network_;
  Outbox outbox_;
  CollectorDelivery delivery_;
};

}  // namespace Analytics::Sdk
