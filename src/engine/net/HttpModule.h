#pragma once
#include <string>

#include "engine/net/HttpTransport.h"

namespace Engine {

/// The HTTP module (libstickstride_http.so) loaded into the process. It lies in the running
/// program's own folder and is looked for nowhere else: no search path or variable can put
/// another library in its place.
class HttpModule {
 public:
  /// The module beside the program, loaded on the first call (once, whichever thread asks);
  /// a failure is logged that once.
  static const HttpModule& Shared();
  /// Loads the module at `path` (kept loaded for the life of the process).
  static HttpModule Load(const std::string& path);
  /// Where Shared looks: the folder of /proc/self/exe.
  static std::string BesideProgram();

  /// Null when the module could not be loaded; error() says why.
  const HttpTransport::Api* api() const { return api_; }
  const std::string& error() const { return error_; }

 private:
  const HttpTransport::Api* api_ = nullptr;
  std::string error_;
};

}  // namespace Engine
