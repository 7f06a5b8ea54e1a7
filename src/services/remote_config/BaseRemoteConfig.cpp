#include "services/remote_config/BaseRemoteConfig.h"

#include <cmath>
#include <limits>

#include "engine/core/Assert.h"
#include "engine/core/DelayAsync.h"
#include "engine/core/Log.h"
#include "engine/platform/Reachability.h"

namespace RemoteConfig {

BaseRemoteConfig::BaseRemoteConfig() {
  OnUpdated.Join([](bool) {});
}

BaseRemoteConfig::BaseRemoteConfig(const BaseRemoteConfig& designer)
    : requeryAttemptsCount(designer.requeryAttemptsCount),
      exponentialBackoffCoefficient(designer.exponentialBackoffCoefficient) {
  OnUpdated.Join([](bool) {});
}

void BaseRemoteConfig::Construct(IRemoteConfigProvider& provider) {
  configProvider = &provider;
  Initialize();
}

void BaseRemoteConfig::Initialize() {
  if (propertyMetas) return;
  STICKSTRIDE_ASSERT(configProvider, "BaseRemoteConfig::Initialize before Construct: inject the configuration first");
  propertyMetas = RemoteFields();
  UpdateFields(false);
  FetchFromServerAsync(0);
}

void BaseRemoteConfig::UpdateFields(bool fromServer) {
  STICKSTRIDE_ASSERT(propertyMetas, "BaseRemoteConfig::UpdateFields before Initialize: nothing lists the fields yet");
  for (const RemotePropertyMeta& meta : *propertyMetas) {
    if (!configProvider->HasKey(meta.name)) continue;
    std::optional<RemoteValue> value = configProvider->GetValue(meta.name, meta.info.FieldType());
    // A value the server mistyped ("soon" for a timeout) counts as a key it does not publish.
    // Raising here would stop the composition, and as activated values are kept, every later
    // start too, until the server changed.
    if (!value) {
      Engine::Log::Warning("remoteconfig", "The remote value of \"" + meta.name + "\" is not a " +
                                               RemoteValueTypeName(meta.info.FieldType()) +
                                               "; the field keeps its value");
      continue;
    }
    meta.info.SetValue(*this, *value);
  }
  OnUpdatedCalled();
  OnUpdated(fromServer);
}

void BaseRemoteConfig::FetchFromServerAsync(int attemptsCount) {
  if (attemptsCount >= requeryAttemptsCount) return;
  std::weak_ptr<const bool> alive = alive_;
  configProvider->FetchFromServerAsync().Then([this, alive, attemptsCount](const Engine::Async<bool>& fetch) {
    if (alive.expired()) return;
    bool fetched = false;
    if (fetch.IsFailed())
      Engine::Log::Error("remoteconfig", "The remote configuration fetch failed: " + fetch.ErrorText());
    else
      fetched = fetch.Result();
    if (fetched)
      UpdateFields(true);
    else
      AfterFailedFetch(attemptsCount);
  });
}

// Steps 4 and 5 of a run: try again at once when online, otherwise wait and look again.
void BaseRemoteConfig::AfterFailedFetch(int attemptsCount) {
  if (Online()) {
    FetchFromServerAsync(attemptsCount + 1);
    return;
  }
  const std::int64_t wait = BackoffWaitMilliseconds(exponentialBackoffCoefficient, attemptsCount);
  const int next = attemptsCount + 1;
  if (next >= requeryAttemptsCount) return;
  std::weak_ptr<const bool> alive = alive_;
  Engine::DelayAsync(static_cast<double>(wait) / 1000.0).Then([this, alive, next](const Engine::Async<void>&) {
    if (!alive.expired()) AfterFailedFetch(next);
  });
}

bool BaseRemoteConfig::Online() const {
  return Engine::Reachability::internetReachability() != Engine::NetworkReachability::NotReachable;
}

std::int64_t BaseRemoteConfig::BackoffWaitMilliseconds(std::int32_t coefficient, int attemptsCount) {
  // In 64 bits and clamped. In 32 bits, seconds × 1000 wrapped once a wait passed 2^31 ms
  // (about 24.8 days; with a coefficient of 10, the eighth wait), and the wrapped, negative wait
  // was refused by the timer or, as -1, waited for ever. A negative coefficient's odd powers wait
  // nothing; the longest wait is the timer's longest, INT32_MAX milliseconds.
  constexpr double kLongest = std::numeric_limits<std::int32_t>::max();
  const double seconds = std::trunc(std::pow(static_cast<double>(coefficient), attemptsCount));
  if (!(seconds > 0.0)) return 0;
  const double milliseconds = seconds * 1000.0;
  return milliseconds >= kLongest ? static_cast<std::int64_t>(kLongest) : static_cast<std::int64_t>(milliseconds);
}

std::vector<std::string> BaseRemoteConfig::RemoteKeys() const {
  std::vector<std::string> keys;
  if (propertyMetas)
    for (const RemotePropertyMeta& meta : *propertyMetas) keys.push_back(meta.name);
  return keys;
}

}  // namespace RemoteConfig
