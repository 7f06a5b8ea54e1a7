/*
 * Checks an address and splits it into scheme, host, port and target. Parse takes off the scheme,
 * the fragment and the target in turn, and what is left is the authority, which holds the host and
 * perhaps a port. The first rule broken ends the parse with a reason in why, which stays untouched
 * on success.
 */
#include "engine/net/Url.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Engine {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool HostCharacter(char c) {
  // The cast matters: isalnum on a negative char is undefined.
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
}

// A name ("localhost", "collector.example.com"), a dotted address or a bracketed IPv6 address.
bool ValidHost(std::string_view host) {
  if (host.empty()) return false;
  if (host.front() == '[') {
    // The shortest form taken has one character inside the brackets, so "[]" is refused.
    if (host.size() < 3 || host.back() != ']') return false;
    return std::all_of(host.begin() + 1, host.end() - 1, [](char c) {
      return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
    });
  }
  return std::all_of(host.begin(), host.end(), HostCharacter);
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text, std::string& why) {
  // Runs over the whole text first, so no line break reaches the host or the target.
  for (char c : text)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) {
      why = "an address holds no spaces or control characters";
      return std::nullopt;
    }
  const std::size_t schemeEnd = text.find("://");
  if (schemeEnd == std::string_view::npos) {
    why = "an address starts with http:// or https://";
    return std::nullopt;
  }
  Url url;
  url.scheme = Lower(text.substr(0, schemeEnd));
  if (url.scheme != "http" && url.scheme != "https") {
    why = "only http:// and https:// addresses are served, not " + url.scheme + "://";
    return std::nullopt;
  }
  std::string_view rest = text.substr(schemeEnd + 3);
  rest = rest.substr(0, rest.find('#'));  // a fragment never goes to the server
  const std::size_t slash = rest.find_first_of("/?");
  std::string_view authority = rest.substr(0, slash);
  const std::string_view asked = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
  std::string target(1, '/');  // a query alone asks the root: "http://host?x=1" is "/?x=1"
  // target already has its slash, so a path gives up its own: "/a?b=1" adds "a?b=1".
  target.append(asked.empty() || asked.front() != '/' ? asked : asked.substr(1));
  url.target = std::move(target);
  if (authority.find('@') != std::string_view::npos) {
    why = "an address carries no user name or password";
    return std::nullopt;
  }
  // The port follows the last colon outside an IPv6 address's brackets.
  const std::size_t bracket = authority.rfind(']');
  const std::size_t colon = authority.rfind(':');
  std::string_view host = authority;
  url.port = url.scheme == "https" ? 443 : 80;
  // In "[::1]" the last colon sits at 2, before the bracket at 4, so there is no port; in
  // "[::1]:8080" it sits at 5 and the digits follow.
  if (colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket)) {
    host = authority.substr(0, colon);
    std::string_view digits = authority.substr(colon + 1);
    int port = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    // end catches trailing text such as "80x", error catches a number too large for int, and the
    // range catches 0 and -1.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() || port < 1 || port > 65535) {
      why = "the port is a number from 1 to 65535";
      return std::nullopt;
    }
    url.port = port;
  }
  if (!ValidHost(host)) {
    why = "the address names no valid host";
    return std::nullopt;
  }
  url.host = Lower(host);
  return url;
}

}  // namespace Engine
