/*
 * Connects the remote-configuration service to the provider interface: a fetch registers a
 * one-shot readiness handler, which runs TryFetch and passes its result to the caller's answer.
 * GetValue and HasKey read the service's active values, so fetched values show there once
 * ActivateFetched has run. Continuations check alive_ before touching the provider, and waiting_
 * records which handlers are still registered.
 */
#include "services/remote_config/FirebaseRemoteConfig.h"

#include "engine/core/Log.h"
#include "services/remote_config/RemoteConfigService.h"

namespace RemoteConfig {
namespace {
// The alternative of RemoteValue that `type` names, never a neighbouring one.
template <RemoteValueType type, typename V>
std::optional<RemoteValue> As(V value) {
  // The index is the enumerator's number, so the order of RemoteValueType must match the order of
  // RemoteValue's alternatives.
  return RemoteValue(std::in_place_index<static_cast<std::size_t>(type)>, value);
}
}  // namespace

// Handlers capture `this`, so those that have not run are withdrawn here. This uses `readiness`,
// which must therefore outlive the provider.
FirebaseRemoteConfig::~FirebaseRemoteConfig() {
  for (const auto& wait : waiting_)
    if (!wait->fired && wait->id) readiness.RemoveOnInitialize(*wait->id);
}

Engine::Async<bool> FirebaseRemoteConfig::FetchFromServerAsync() {
  // Without an address this service never gets ready to fetch.
  if (!service.HasServer()) {
    if (!toldNoServer_)
      Engine::Log::Info("remoteconfig", "No remote configuration server is set; the activated values stand");
    toldNoServer_ = true;
    // This source is never completed, so the caller's continuation does not run and
    // BaseRemoteConfig starts no retry.
    return Engine::AsyncSource<bool>().operation();
  }
  Engine::AsyncSource<bool> answer;
  auto wait = std::make_shared<Waiting>();
  std::erase_if(waiting_, [](const auto& w) { return w->fired; });
  waiting_.push_back(wait);
  std::weak_ptr<const bool> alive = alive_;
  // A one-shot handler: it leaves the notification, fetches and answers. It may run inside
  // AddOnInitialize already (Firebase ready), before its id is known.
  const Engine::EventId id = readiness.AddOnInitialize([this, alive, wait, answer]() mutable {
    if (alive.expired() || wait->fired) return;
    wait->fired = true;
    if (wait->id) readiness.RemoveOnInitialize(*wait->id);
    TryFetch().Then([answer](const Engine::Async<bool>& fetch) mutable { answer.Complete(fetch.Result()); });
  });
  wait->id = id;
  // When the handler ran inside AddOnInitialize, wait->id was still empty and it could not remove
  // itself, so the removal falls to this line.
  if (wait->fired) readiness.RemoveOnInitialize(id);
  return answer.operation();
}

Engine::Async<bool> FirebaseRemoteConfig::TryFetch() {
  Engine::AsyncSource<bool> answer;
  std::weak_ptr<const bool> alive = alive_;
  service.FetchAsync().Then([this, alive, answer](const Engine::Async<bool>& fetch) mutable {
    if (alive.expired()) return;
    const bool fetched = fetch.Result();
    // Activation must precede the answer, because BaseRemoteConfig calls UpdateFields straight
    // from its continuation and would otherwise read the old values.
    if (fetched) service.ActivateFetched();
    answer.Complete(fetched);
  });
  return answer.operation();
}

std::optional<RemoteValue> FirebaseRemoteConfig::GetValue(const std::string& key, RemoteValueType type) {
  std::optional<ConfigValue> value = service.Active().Find(key);
  if (!value) return std::nullopt;
  switch (type) {
    case RemoteValueType::Text: return As<RemoteValueType::Text>(value->StringValue());
    case RemoteValueType::Int32:
      // For example 4294967301, which is 2^32 + 5, arrives as 5.
      if (auto whole = value->LongValue()) return As<RemoteValueType::Int32>(static_cast<std::int32_t>(*whole));  // cut to 32 bits
      return std::nullopt;
    case RemoteValueType::Int64:
      if (auto whole = value->LongValue()) return As<RemoteValueType::Int64>(*whole);
      return std::nullopt;
    case RemoteValueType::Single:
      if (auto real = value->DoubleValue()) return As<RemoteValueType::Single>(static_cast<float>(*real));
      return std::nullopt;
    case RemoteValueType::Double:
      if (auto real = value->DoubleValue()) return As<RemoteValueType::Double>(*real);
      return std::nullopt;
    case RemoteValueType::Bool:
      if (auto flag = value->BooleanValue()) return As<RemoteValueType::Bool>(*flag);
      return std::nullopt;
  }
  return std::nullopt;
}

bool FirebaseRemoteConfig::HasKey(const std::string& key) { return service.Active().Has(key); }

}  // namespace RemoteConfig
