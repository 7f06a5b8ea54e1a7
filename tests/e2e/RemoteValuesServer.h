#pragma once
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "DevServer.h"
#include "TempFolder.h"

namespace E2e {

/// A program test's folder (its data folder in "saves") and the development server answering
/// GET /remote-config with `values`, a JSON object of key → value.
class RemoteValuesServer {
 public:
  RemoteValuesServer(const std::string& tag, const std::string& values) : folder_(tag) {
    std::filesystem::create_directories(saves());
    std::ofstream(folder_.path() / "values.json") << values;
    DevTools::DevServerOptions serving;
    serving.remoteConfigFile = folder_.path() / "values.json";
    server_.emplace(serving);
    server_->Start();
  }

  const std::filesystem::path& dir() const { return folder_.path(); }
  std::filesystem::path saves() const { return folder_.path() / "saves"; }
  /// Where a run keeps the values it activated.
  std::filesystem::path kept() const { return saves() / "RemoteConfig" / "activated.json"; }
  DevTools::DevServer& server() { return *server_; }
  std::string url() const { return server_->Url("/remote-config"); }

 private:
  TempFolder folder_;
  std::optional<DevTools::DevServer> server_;  // stopped before the folder goes
};

}  // namespace E2e
