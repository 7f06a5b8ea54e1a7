#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/data/Json.h"
#include "engine/platform/IFileSystem.h"
#include "services/analytics/CollectorDelivery.h"

namespace Engine {
class HttpClient;
}

namespace Analytics::Sdk {

/// An event as an SDK stand-in took it for its service (diagnostics: a run's report).
struct SentEvent {
  const std::string& network;
  const std::string& eventName;
  const Engine::Json& parameters;
};

/// What every SDK stand-in is made with: where its files go, the HTTP client and how to deliver,
/// and the one list that hears every event sent (nothing of the game joins it).
struct SdkEnvironment {
  std::shared_ptr<Engine::IFileSystem> files;
  std::filesystem::path folder;  // "<data folder>/Analytics"; each service has a folder in it
  Engine::HttpClient& http;
  DeliveryOptions delivery;
  std::size_t outboxMaxBytes = 262144;
  Engine::Event<const SentEvent&> OnSent;
};

}  // namespace Analytics::Sdk
