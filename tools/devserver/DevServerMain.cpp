// devserver: the game's outside services on 127.0.0.1, for development and tests.
//   devserver [--port N] [--remote-config FILE] [--events FILE] [--fail-first N] [--fail-collect-first N]
//             [--country NAME] [--country-code CODE]
// Prints "devserver: serving on http://127.0.0.1:PORT" once it serves, then runs until
// SIGINT or SIGTERM.
#include <signal.h>

#include <charconv>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "DevServer.h"

namespace {

// The usage text after `why`, on `out`; the status to exit with.
int Usage(const std::string& why, std::FILE* out = stderr, int status = 2) {
  std::fprintf(out,
               "devserver: %s\n"
               "usage: devserver [--port N] [--remote-config FILE] [--events FILE] [--fail-first N]\n"
               "                 [--fail-collect-first N]\n"
               "                 [--country NAME] [--country-code CODE]\n"
               "  --port N             port on 127.0.0.1 (default 8787; 0 picks a free one)\n"
               "  --remote-config FILE served at GET /remote-config (default tools/devserver/remote-config.json)\n"
               "  --events FILE        POST /collect appends each event there as a JSON line\n"
               "                       (default devserver-events.jsonl)\n"
               "  --fail-first N       answer the first N remote-configuration requests with 503\n"
               "  --fail-collect-first N  answer the first N analytics batches with 503\n"
               "  --country NAME, --country-code CODE   the geolocation answer at GET /json/\n",
               why.c_str());
  return status;
}

// The whole text must be the number: "80a" stops short of the text's end and fails, as do an empty
// text and a leading "+". A value that parses but lies out of range, such as 70000 for the port,
// has already been written to `out` when false comes back, so `out` is good only after true.
bool Number(const std::string& text, int low, int high, int& out) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc{} && end == text.data() + text.size() && out >= low && out <= high;
}

}  // namespace

int main(int argc, char** argv) {
  DevTools::DevServerOptions options;
  options.remoteConfigFile = "tools/devserver/remote-config.json";
  options.eventsFile = "devserver-events.jsonl";
  int port = 8787;
  std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag == "--help" || flag == "-h") return Usage("the game's outside services on 127.0.0.1", stdout, 0);
    // Apart from the help flags, each option takes a value, so this comes before the name is
    // looked at: an unknown flag in last place is told it needs a value.
    if (i + 1 >= args.size()) return Usage(flag + " needs a value");
    // Steps onto the value, and the loop's own increment then moves on to the next flag. The value
    // is taken as it stands, even if it begins with "--".
    const std::string& value = args[++i];
    if (flag == "--port") {
      if (!Number(value, 0, 65535, port)) return Usage("--port needs 0 to 65535");
    } else if (flag == "--fail-first") {
      if (!Number(value, 0, 1000000, options.failFirst)) return Usage("--fail-first needs a count");
    } else if (flag == "--fail-collect-first") {
      if (!Number(value, 0, 1000000, options.failCollectFirst)) return Usage("--fail-collect-first needs a count");
    } else if (flag == "--remote-config") {
      options.remoteConfigFile = value;
    } else if (flag == "--events") {
      options.eventsFile = value;
    } else if (flag == "--country") {
      options.country = value;
    } else if (flag == "--country-code") {
      options.countryCode = value;
    } else {
      return Usage("unknown option: " + flag);
    }
  }

  // The stop signals are taken by sigwait below, never delivered to the server's threads.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  // This has to come before Start: a new thread inherits the signal mask of the thread that
  // creates it. Blocked later, the signals could reach a server thread with their default action
  // and end the process without Stop.
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);

  // The server gets a copy of the options; the lines printed below still read this one.
  DevTools::DevServer server(options);
  try {
    server.Start(port);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "devserver: %s\n", e.what());
    // Status 1 means the server could not start, while a bad command line gives 2.
    return 1;
  }
  // Url carries the port in use, so with --port 0 this line is where the picked port can be
  // learned.
  std::printf("devserver: serving on %s\n", server.Url("").c_str());
  std::printf("  remote configuration  GET  %s (from %s)\n", server.Url("/remote-config").c_str(),
              options.remoteConfigFile.c_str());
  std::printf("  geolocation           GET  %s\n", server.Url("/json/").c_str());
  std::printf("  analytics batches     POST %s (to %s)\n", server.Url("/collect").c_str(),
              options.eventsFile.empty() ? "nowhere" : options.eventsFile.c_str());
  // Output to a pipe or file is buffered in blocks; without the flush, a script waiting for the
  // serving line would see nothing while main sleeps in sigwait.
  std::fflush(stdout);
  int signal = 0;
  // A signal that came after the mask was set stays pending and is returned here at once, so a
  // stop during start-up is not lost.
  sigwait(&stops, &signal);
  // Stop waits for the server's threads, so the totals printed next no longer change.
  server.Stop();
  std::printf("devserver: stopped; %d remote-configuration requests, %d events collected\n",
              server.remoteConfigRequests(), server.collectedEvents());
  return 0;
}
