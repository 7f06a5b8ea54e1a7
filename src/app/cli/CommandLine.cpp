/*
 * Turns the argument list into a CommandLine or one refusal message. ParseCommandLine walks the
 * arguments once: plain switches set a bool on the spot, and other flags are looked up in the
 * ValueFlags table, whose parser takes the next argument and writes into the options. A parser
 * answers with an empty string when it accepts, otherwise with the tail of the error message. The
 * first refusal ends the walk and leaves the options read so far in the result, so ok() has to be
 * checked before they are used.
 */
#include "app/cli/CommandLine.h"

#include <algorithm>
#include "app/cli/ClockTime.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace App {
namespace {

// Accepts the text only if from_chars uses all of it, so "12a", "", " 5" and "+5" are refused, as
// is a number too large for int. A minus sign passes; the callers set the lower bound.
bool ParseInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// from_chars also reads "inf" and "nan" as doubles, hence the isfinite test. Fractions such as
// "2.5" are accepted.
bool ParseSeconds(const std::string& text, double& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out) && out >= 0.0;
}

// Splits at the first 'x': "540x960" gives 540 and 960, while "1x2x3" fails because "2x3" is not a
// whole number. w and h may be written even when the result is false, so the caller passes locals.
bool ParseWindow(const std::string& text, int& w, int& h) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseInt(text.substr(0, x), w) && ParseInt(text.substr(x + 1), h) && w >= 64 && h >= 64 && w <= 16384 &&
         h <= 16384;
}

std::string ExampleSceneNames() {
  std::string names;
  // The separator goes in front of a name once the list has one, so there is no trailing comma.
  for (const std::string& name : ExampleScenes()) names += (names.empty() ? "" : ", ") + name;
  return names;
}

// Each flag that takes a value: how to store it, or the reason it is refused.
using ValueParser = std::function<std::string(const std::string& value, CommandLine& o)>;

// Built on the first call and shared afterwards. An option with a value needs a row here, a field
// in CommandLine and a line in UsageText; ParseCommandLine then finds it through the map. The
// reasons are worded to follow the flag's name, as in "--data-dir needs a folder".
const std::map<std::string, ValueParser>& ValueFlags() {
  static const std::map<std::string, ValueParser> flags = {
      {"--data-dir", [](const std::string& v, CommandLine& o) {
         if (v.empty()) return std::string("needs a folder");
         o.dataDir = v;
         return std::string();
       }},
      {"--clock", [](const std::string& v, CommandLine& o) {
         // The optional is both the stored value and the verdict: a refused time leaves clock
         // empty.
         o.clock = ParseClockTime(v);
         return o.clock ? std::string() : std::string("needs an ISO-8601 time with its zone, such as 2026-12-28T09:00:00Z");
       }},
      {"--level", [](const std::string& v, CommandLine& o) {
         int n = 0;
         // Parsing into a local keeps a refused number out of o.level.
         if (!ParseInt(v, n) || n < 0) return std::string("needs a level number (0 or more)");
         o.level = n;
         return std::string();
       }},
      {"--levels", [](const std::string& v, CommandLine& o) {
         int n = 0;
         if (!ParseInt(v, n) || n < 1) return std::string("needs a number of levels (1 or more)");
         o.levels = n;
         return std::string();
       }},
      {"--ads", [](const std::string& v, CommandLine& o) {
         // Stored before the check, so an empty value is written along with the refusal; the three
         // file flags below work the same way.
         o.adsFile = v;
         return v.empty() ? std::string("needs a file") : std::string();
       }},
      {"--replay", [](const std::string& v, CommandLine& o) {
         o.replayFile = v;
         return v.empty() ? std::string("needs a file") : std::string();
       }},
      {"--record", [](const std::string& v, CommandLine& o) {
         o.recordFile = v;
         return v.empty() ? std::string("needs a file") : std::string();
       }},
      {"--report", [](const std::string& v, CommandLine& o) {
         o.reportFile = v;
         return v.empty() ? std::string("needs a file or -") : std::string();
       }},
      {"--remote-config", [](const std::string& v, CommandLine& o) {
         if (v.rfind("http://", 0) != 0 && v.rfind("https://", 0) != 0) return std::string("needs an http:// or https:// address");
         o.remoteConfig = v;
         return std::string();
       }},
      {"--geolocation", [](const std::string& v, CommandLine& o) {
         if (v.rfind("http://", 0) != 0 && v.rfind("https://", 0) != 0) return std::string("needs an http:// or https:// address");
         o.geolocation = v;
         return std::string();
       }},
      {"--collector", [](const std::string& v, CommandLine& o) {
         if (v.rfind("http://", 0) != 0 && v.rfind("https://", 0) != 0) return std::string("needs an http:// or https:// address");
         o.collector = v;
         return std::string();
       }},
      {"--quit-after", [](const std::string& v, CommandLine& o) {
         double s = 0;
         if (!ParseSeconds(v, s)) return std::string("needs a number of seconds (0 or more)");
         o.quitAfter = s;
         return std::string();
       }},
      {"--screenshot", [](const std::string& v, CommandLine& o) {
         auto colon = v.find(':');
         double s = 0;
         // Cuts at the first colon, so the file name may hold more of them: "2.5:a:b.png" means
         // 2.5 seconds and the file "a:b.png". "2.5:" is refused because nothing follows the
         // colon.
         if (colon == std::string::npos || colon + 1 >= v.size() || !ParseSeconds(v.substr(0, colon), s))
           return std::string("needs SECONDS:FILE");
         // Appends, so repeated flags add up; repeating one of the other value flags replaces its
         // earlier value.
         o.screenshots.push_back({s, v.substr(colon + 1)});
         return std::string();
       }},
      {"--scene", [](const std::string& v, CommandLine& o) {
         const std::vector<std::string>& known = ExampleScenes();
         // The match is exact and case-sensitive, and the refusal lists the names that would be
         // accepted.
         if (std::find(known.begin(), known.end(), v) == known.end()) return "needs an example scene: " + ExampleSceneNames();
         o.scene = v;
         return std::string();
       }},
      {"--window", [](const std::string& v, CommandLine& o) {
         int w = 0, h = 0;
         if (!ParseWindow(v, w, h)) return std::string("needs WIDTHxHEIGHT, each 64 to 16384");
         // Both sizes are set together once both are valid, so a default is never mixed with half
         // of a refused size.
         o.windowWidth = w;
         o.windowHeight = h;
         return std::string();
       }},
  };
  return flags;
}

}  // namespace

// A name added here is accepted by --scene and shows up in its refusal and in the usage text
// without further changes to the parsing.
const std::vector<std::string>& ExampleScenes() {
  static const std::vector<std::string> scenes = {
      "RateUsExample",    // the rate-us prompt: raise the saved level, ask for the prompt, rate
      "MovementExample",  // the touch input steering a body with the eight-way movement model
      "QuestExample",     // daily quests and achievements with their debug overlay
      "ShopExample",      // the shop screen with its pages, 3D preview and a debug overlay for coins
  };
  return scenes;
}

// Switches and value flags may come in any order. --help does not end the walk, so a bad argument
// after it still gives an error.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
  CommandLineResult result;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--headless") {
      result.options.headless = true;
      continue;
    }
    if (arg == "--verbose") {
      result.options.verbose = true;
      continue;
    }
    if (arg == "--quit-at-main-screen") {
      result.options.quitAtMainScreen = true;
      continue;
    }
    if (arg == "--check-data") {
      result.options.checkData = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      result.options.help = true;
      continue;
    }
    auto flag = ValueFlags().find(arg);
    if (flag == ValueFlags().end()) {
      result.error = "unknown option: " + arg;
      return result;
    }
    // A value flag in last place has nothing to take; without this test args[++i] would read past
    // the end.
    if (i + 1 >= args.size()) {
      result.error = arg + " needs a value";
      return result;
    }
    // ++i consumes the value, so the loop does not go on to read it as a flag. The next argument
    // is taken whatever it looks like: "--report --verbose" makes "--verbose" the report file and
    // leaves verbose off.
    std::string why = flag->second(args[++i], result.options);
    if (!why.empty()) {
      // i already stands on the value here, while arg still refers to the flag. "--levels 0"
      // gives: --levels needs a number of levels (1 or more), got "0".
      result.error = arg + " " + why + ", got \"" + args[i] + "\"";
      return result;
    }
  }
  return result;
}

std::string UsageText() {
  // The scene names are inserted from ExampleScenes at run time, but the defaults quoted in the
  // text are typed by hand and have to be kept in step with the initial values in CommandLine
  // (levels 1, window 540x960).
  return "usage: stickstride [options]\n"
         "  --headless               run without a window\n"
         "  --data-dir DIR           keep saves and preferences in DIR\n"
         "  --level N                start at level N\n"
         "  --replay FILE            play the pointer input recorded in FILE\n"
         "  --record FILE            record the pointer input into FILE\n"
         "  --report FILE|-          write a JSON report of the run (- for standard output); a\n"
         "                           window run keeps FILE up to date while it plays\n"
         "  --levels K               stop after K level ends and what follows the last (its\n"
         "                           window's button pressed, or nothing left to press; default 1)\n"
         "  --quit-after SECONDS     stop after this much game time\n"
         "  --remote-config URL      fetch the remote configuration from URL instead of the address\n"
         "                           its settings give (tools/devserver serves one)\n"
         "  --geolocation HOST       look the region up at HOST/json/ instead of the host its\n"
         "                           settings give (tools/devserver serves one)\n"
         "  --ads FILE               a JSON scenario for the simulated ad network: its fill,\n"
         "                           delays and failures, and requests the game never makes\n"

         "  --collector URL          deliver the analytics services' outboxes to URL (POST) instead\n"
         "                           of the address their settings give (tools/devserver's /collect)\n"
         "  --quit-at-main-screen    stop once the first frame of the main screen is played; the log\n"
         "                           says when (\"The main screen is up after N frames ...\") as that\n"
         "                           frame ends, for start-up checks and timing; status 1 if it never\n"
         "                           comes up\n"
         "  --screenshot SECONDS:FILE  save a PNG of the frame at that game time (repeatable)\n"
         "  --scene NAME             play an example scene instead of the game: " + ExampleSceneNames() + "\n"
         "                           (headless: until its --replay is played, or --quit-after)\n"
         "  --window WxH             window size in pixels (default 540x960)\n"
         "  --verbose                also log what is only of use when debugging (each haptic pulse);\n"
         "                           STICKSTRIDE_LOG=debug does the same\n"
         "  --clock TIME             start the wall clock (daily quests) at TIME, ISO-8601 with its\n"
         "                           zone (2026-12-28T09:00:00Z); headless runs start at\n"
         "                           2026-01-01T00:00:00Z without it, window runs at the system time\n"
         "  --check-data             read every designer file the game uses, every level too (a run\n"
         "                           reads a level when it builds it), report each fault and exit\n";
}

}  // namespace App
