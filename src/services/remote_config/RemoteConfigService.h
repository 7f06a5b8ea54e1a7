#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Async.h"
#include "services/remote_config/RemoteValues.h"

namespace Engine {
class HttpClient;
struct HttpResponse;
}

namespace RemoteConfig {

/// Our stand-in for the remote-configuration service a phone build talks to: it fetches a set of
/// values (RemoteValues) over HTTP GET from the server address and holds it until it is
/// activated; the active values are kept in the data folder, so the next start begins with what
/// was last activated, as the service does. Frame thread only; the requests run off it.
class RemoteConfigService {
 public:
  /// The activated values' file, in this folder under the data folder.
  static constexpr const char* FOLDER = "RemoteConfig";
  static constexpr const char* ACTIVE_FILE = "activated.json";

  /// Reads the values an earlier run activated from `dataFolder` (none when there is no file;
  /// none, with a warning, when the file is damaged).
  RemoteConfigService(Engine::HttpClient& http, std::string serverUrl, const std::filesystem::path& dataFolder);
  RemoteConfigService(const RemoteConfigService&) = delete;
  RemoteConfigService& operator=(const RemoteConfigService&) = delete;

  bool HasServer() const { return !serverUrl_.empty(); }
  const std::string& serverUrl() const { return serverUrl_; }
  /// The active values.
  const RemoteValues& Active() const { return active_; }
  const std::filesystem::path& activeFile() const { return activeFile_; }

  /// Asks the server for its values; completes with true when it answered with a set of values,
  /// which is kept, not yet active. A failure is logged as a warning and completes with false.
  Engine::Async<bool> FetchAsync();
  /// Makes the last fetched values the active ones and writes them to the file (a failed write
  /// is logged; the values are active for this run all the same). False when nothing was fetched.
  bool ActivateFetched();

 private:
  void LoadActive();
  void OnAnswer(const Engine::HttpResponse& response, Engine::AsyncSource<bool>& done);

  Engine::HttpClient& http_;
  std::string serverUrl_;
  std::filesystem::path activeFile_;
  RemoteValues active_;
  std::optional<RemoteValues> fetched_;
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);  // answers hold it weakly
};

}  // namespace RemoteConfig
