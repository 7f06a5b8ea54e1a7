#pragma once
#include <string>

namespace Engine {

/// What one HTTP request came back with. A request always completes with one of these, never
/// with a failed operation: a server that could not be reached, a time-out or an answer over the
/// size cap leave `status` 0 and say why in `error`.
struct HttpResponse {
  int status = 0;     // the server's HTTP status; 0 when no whole answer came
  std::string body;   // the answer's body (at most the client's size cap)
  std::string error;  // empty when an answer came; otherwise why none did ("timed out after 10 s")

  /// True for a whole answer with a 2xx status.
  bool ok() const { return error.empty() && status >= 200 && status < 300; }
  /// The status, or the error, for log lines: "HTTP 503", "connection refused".
  std::string Describe() const { return error.empty() ? "HTTP " + std::to_string(status) : error; }
};

}  // namespace Engine
