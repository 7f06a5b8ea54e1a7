#include "engine/net/HttpModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace Engine {

const HttpModule& HttpModule::Shared() {
  // Never destroyed: a client shut down as the process exits may still stop its connections.
  static const HttpModule* const module = [] {
    auto* loaded = new HttpModule(Load(BesideProgram()));
    if (!loaded->api()) Log::Warning("net", "HTTP is unavailable, every request fails: " + loaded->error());
    return loaded;
  }();
  return *module;
}

std::string HttpModule::BesideProgram() {
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return (program.parent_path() / HttpTransport::kModuleFile).string();
}

HttpModule HttpModule::Load(const std::string& path) {
  HttpModule module;
  // A bare name would send dlopen through the search path; only a path to a file is loaded.
  if (path.find('/') == std::string::npos) {
    module.error_ = "cannot tell the program's folder, where " + std::string(HttpTransport::kModuleFile) + " lies";
    return module;
  }
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = ::dlerror();
    module.error_ = "cannot load " + path + ": " + (why ? why : "unknown error");
    return module;
  }
  using Entry = const HttpTransport::Api* (*)();
  auto entry = reinterpret_cast<Entry>(::dlsym(handle, HttpTransport::kEntryPoint));
  if (!entry) {
    module.error_ = path + " is not this build's HTTP module (no " + HttpTransport::kEntryPoint + ")";
    ::dlclose(handle);
    return module;
  }
  module.api_ = entry();
  return module;
}

}  // namespace Engine
