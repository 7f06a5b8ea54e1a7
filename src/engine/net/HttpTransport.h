#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// What HttpClient and the HTTP module (libstickstride_http.so, loaded on the first request) hand
// each other. The module is built from this tree with the same compiler, so the structures cross
// as they are; the entry point's name carries a version so a stale module is refused.
namespace Engine::HttpTransport {

struct Request {
  std::string method;
  std::string target;  // path and query
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  std::string contentType;
  double connectSeconds = 0.0;
  double ioSeconds = 0.0;  // each read and write; the client's watchdog ends the whole request
  std::size_t maxBodyBytes = 0;
};

enum class Failure { None, Connection, ConnectionTimeout, Read, Write, Other };

struct Outcome {
  Failure failure = Failure::None;
  std::string libraryWords;  // the library's own name for the failure
  int status = 0;
  std::string body;
  bool tooLarge = false;  // the body was over maxBodyBytes and was not read to its end
};

/// The module's functions. A connection is opened per request and closed once it is done; Stop
/// may come from another thread while Send runs and makes it return soon.
struct Api {
  void* (*open)(const char* origin);  // null when the origin's scheme cannot be served
  void (*send)(void* connection, Request& request, Outcome& outcome);
  void (*stop)(void* connection);
  void (*close)(void* connection);
};

inline constexpr const char* kModuleFile = "libstickstride_http.so";
/// `extern "C" const Api* StickstrideHttpApi1()` in the module.
inline constexpr const char* kEntryPoint = "StickstrideHttpApi1";

}  // namespace Engine::HttpTransport
