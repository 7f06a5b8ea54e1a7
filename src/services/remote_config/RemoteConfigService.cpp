/*
 * Takes a set of remote values through two stages: a fetch parks the parsed answer in fetched_,
 * and ActivateFetched moves it into active_ and writes it to disk. The constructor loads that
 * file, so a run starts from the last activation that was written. Until activation, readers of
 * active_ see nothing of a fetch.
 */
#include "services/remote_config/RemoteConfigService.h"

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/AtomicFileWriter.h"
#include "engine/platform/PosixFileSystem.h"

namespace RemoteConfig {

RemoteConfigService::RemoteConfigService(Engine::HttpClient& http, std::string serverUrl,
                                         const std::filesystem::path& dataFolder)
    : http_(http), serverUrl_(std::move(serverUrl)), activeFile_(dataFolder / FOLDER / ACTIVE_FILE) {
  LoadActive();
}

void RemoteConfigService::LoadActive() {
  Engine::PosixFileSystem& files = *Engine::PosixFileSystem::Shared();
  if (files.KindOf(activeFile_) == Engine::FileKind::Missing) return;
  std::string text;
  std::string why;
  Engine::FileResult read = files.ReadFile(activeFile_, text, RemoteValues::kMaxBytes);
  std::optional<RemoteValues> values;
  // A failed read and text that is not a set of values end in the same warning; why tells them
  // apart.
  if (!read)
    why = read.Message();
  else
    values = RemoteValues::Read(text, why);
  if (!values) {
    Engine::Log::Warning("remoteconfig", "The activated remote values in " + activeFile_.string() +
                                             " cannot be read (" + why + "); starting without them");
    return;
  }
  active_ = std::move(*values);
}

Engine::Async<bool> RemoteConfigService::FetchAsync() {
  Engine::AsyncSource<bool> done;
  std::weak_ptr<const bool> alive = alive_;
  http_.Get(serverUrl_).Then([this, alive, done](const Engine::Async<Engine::HttpResponse>& answer) mutable {
    // The answer can arrive after this object is gone: alive_ expires with it, and the check keeps
    // OnAnswer from running on a destroyed service.
    if (!alive.expired()) OnAnswer(answer.Result(), done);
  });
  return done.operation();
}

void RemoteConfigService::OnAnswer(const Engine::HttpResponse& response, Engine::AsyncSource<bool>& done) {
  const std::string from = "The remote configuration fetch from " + serverUrl_;
  if (!response.ok()) {
    Engine::Log::Warning("remoteconfig", from + " failed: " + response.Describe());
    done.Complete(false);
    return;
  }
  std::string why;
  std::optional<RemoteValues> values = RemoteValues::Read(response.body, why);
  if (!values) {
    Engine::Log::Warning("remoteconfig", from + " failed: the answer is not a set of values (" + why + ")");
    done.Complete(false);
    return;
  }
  // Replaces an earlier fetched set that was not activated; the failure paths return before this
  // and leave such a set in place.
  fetched_ = std::move(values);
  done.Complete(true);
}

bool RemoteConfigService::ActivateFetched() {
  if (!fetched_) return false;
  active_ = std::move(*fetched_);
  // A moved-from optional still counts as holding a value, so without the reset a second call
  // would activate the moved-from set.
  fetched_.reset();
  Engine::PosixFileSystem& files = *Engine::PosixFileSystem::Shared();
  try {
    Engine::FileResult made = files.CreateDirectories(activeFile_.parent_path());
    if (!made) throw Engine::Error("cannot make " + activeFile_.parent_path().string() + ": " + made.Message());
    Engine::AtomicFileWriter(files).Write(activeFile_, active_.Text());
  } catch (const Engine::Error& e) {
    Engine::Log::Warning("remoteconfig", std::string("The activated remote values are not kept for the next start: ") +
                                             e.what());
  }
  return true;
}

}  // namespace RemoteConfig
