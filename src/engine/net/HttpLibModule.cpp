// The HTTP module: the only code that uses cpp-httplib (and so OpenSSL, zlib and brotli), loaded
// by HttpClient on its first request so a run that makes none never maps them.
#include <httplib.h>

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/net/HttpTransport.h"

namespace {

using Engine::HttpTransport::Failure;

void SetTimeout(double seconds, const std::function<void(time_t, time_t)>& set) {
  const double whole = std::floor(seconds);
  set(static_cast<time_t>(whole), static_cast<time_t>((seconds - whole) * 1e6));
}

Failure Kind(httplib::Error error) {
  switch (error) {
    case httplib::Error::Connection: return Failure::Connection;
    case httplib::Error::ConnectionTimeout: return Failure::ConnectionTimeout;
    case httplib::Error::Read: return Failure::Read;
    case httplib::Error::Write: return Failure::Write;
    default: return Failure::Other;
  }
}

std::optional<std::uint64_t> ContentLength(const httplib::Response& response) {
  if (!response.has_header("Content-Length")) return std::nullopt;
  const std::string text = response.get_header_value("Content-Length");
  std::uint64_t length = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return length;
}

httplib::Client& ClientOf(void* connection) { return *static_cast<httplib::Client*>(connection); }

// The library throws for a scheme it does not know: nothing may leave the module as an exception.
void* Open(const char* origin) {
  try {
    auto client = std::make_unique<httplib::Client>(origin);
    return client->is_valid() ? client.release() : nullptr;
  } catch (const std::exception&) {
    return nullptr;
  }
}

void Send(void* connection, Engine::HttpTransport::Request& job, Engine::HttpTransport::Outcome& outcome) {
  httplib::Client& client = ClientOf(connection);
  SetTimeout(job.connectSeconds, [&](time_t s, time_t us) { client.set_connection_timeout(s, us); });
  SetTimeout(job.ioSeconds, [&](time_t s, time_t us) { client.set_read_timeout(s, us); });
  SetTimeout(job.ioSeconds, [&](time_t s, time_t us) { client.set_write_timeout(s, us); });
  client.set_keep_alive(false);
  client.set_follow_location(false);

  httplib::Request request;
  request.method = job.method;
  request.path = job.target;
  for (const auto& [name, value] : job.headers) request.headers.emplace(name, value);
  if (job.method == "POST") {
    request.body = std::move(job.body);
    request.set_header("Content-Type", job.contentType);
  }
  const std::size_t cap = job.maxBodyBytes;
  // A length over the cap is refused before any of the body is read; a body without one is
  // counted as it comes.
  request.response_handler = [&](const httplib::Response& head) {
    std::optional<std::uint64_t> length = ContentLength(head);
    outcome.tooLarge = length && *length > cap;
    return !outcome.tooLarge;
  };
  request.content_receiver = [&](const char* data, std::size_t size, std::uint64_t, std::uint64_t) {
    if (outcome.body.size() + size > cap) {
      outcome.tooLarge = true;
      return false;
    }
    outcome.body.append(data, size);
    return true;
  };
  httplib::Result result = client.send(request);
  if (result) {
    outcome.status = result->status;
  } else {
    outcome.failure = Kind(result.error());
    outcome.libraryWords = httplib::to_string(result.error());
  }
}

void Stop(void* connection) { ClientOf(connection).stop(); }
void Close(void* connection) { delete &ClientOf(connection); }

constexpr Engine::HttpTransport::Api kApi{Open, Send, Stop, Close};

}  // namespace

extern "C" __attribute__((visibility("default"))) const Engine::HttpTransport::Api* StickstrideHttpApi1() {
  return &kApi;
}
