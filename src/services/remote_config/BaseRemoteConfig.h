#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "services/remote_config/IRemoteConfigProvider.h"
#include "services/remote_config/RemotePropertyMeta.h"

namespace RemoteConfig {

/// A configuration whose remote fields start from designer values (a data asset) and take over
/// the values of a remote-configuration provider: those it already holds as soon as the
/// configuration is constructed, and freshly fetched ones once a fetch succeeds. Readers read the
/// fields when they need them; nothing waits for the fetch.
///
/// Fetches are retried: online, a failed fetch is tried again at once; offline, the run waits
/// 1, k, k², ... seconds (k = exponentialBackoffCoefficient) of the runtime's real time between
/// looks at the connection, without fetching, each wait using up an attempt. At most
/// requeryAttemptsCount attempts in all. The waits run on the runtime's real clock, so a headless
/// run's simulated clock drives them.
///
/// Frame thread only: the fetches' answers and the waits resume there. Continuations that come
/// back after the configuration is gone do nothing.
class BaseRemoteConfig {
 public:
  virtual ~BaseRemoteConfig() = default;
  BaseRemoteConfig& operator=(const BaseRemoteConfig&) = delete;

  std::int32_t requeryAttemptsCount = 0;           // fetch attempts one start-up may make in all
  std::int32_t exponentialBackoffCoefficient = 0;  // base of the wait while offline

  /// Raised after every application of values, with true when they came from a server fetch.
  Engine::Event<bool> OnUpdated;

  /// The injection entry point: keeps the provider, then Initialize().
  void Construct(IRemoteConfigProvider& configProvider);
  /// Once: lists the remote fields, applies the values the provider holds, and starts the
  /// first fetch run without waiting for it. Later calls do nothing.
  void Initialize();
  /// Sets every remote field the provider has a value for, in declaration order, then
  /// OnUpdatedCalled() and OnUpdated(fromServer).
  void UpdateFields(bool fromServer);
  /// One fetch run; `attemptsCount` is the number of attempts made so far.
  void FetchFromServerAsync(int attemptsCount);

  /// The offline wait before attempt `attemptsCount` + 1: coefficient^attemptsCount seconds,
  /// truncated to whole seconds, in milliseconds, kept within 0 … INT32_MAX.
  static std::int64_t BackoffWaitMilliseconds(std::int32_t coefficient, int attemptsCount);

  /// The fields' remote keys in declaration order; empty until Initialize.
  std::vector<std::string> RemoteKeys() const;

 protected:
  BaseRemoteConfig();
  /// A copy of the designer values only: the copy has no provider, no observers and has not
  /// been initialised (the resource store's asset is copied this way for each configuration).
  BaseRemoteConfig(const BaseRemoteConfig& designer);

  /// Called after each application of values, before OnUpdated.
  virtual void OnUpdatedCalled() {}
  /// The remote fields, each with its key, in declaration order.
  virtual std::vector<RemotePropertyMeta> RemoteFields() const = 0;

  /// The designer fields of the base, for a derived configuration's Describe.
  template <typename S>
  static void DescribeBase(Engine::Fields<S>& f) {
    f.Field("requeryAttemptsCount", &S::requeryAttemptsCount)
        .Field("exponentialBackoffCoefficient", &S::exponentialBackoffCoefficient);
  }

 private:
  void AfterFailedFetch(int attemptsCount);
  bool Online() const;

  IRemoteConfigProvider* configProvider = nullptr;
  std::optional<std::vector<RemotePropertyMeta>> propertyMetas;
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);  // continuations hold it weakly
};

}  // namespace RemoteConfig
