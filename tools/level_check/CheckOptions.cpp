/*
 * Turns the level checker's arguments into a CheckOptions, or throws a UsageError that says what
 * was wrong. Parse walks the arguments once and hands values to the small parsers above it, which
 * check form and range together. A replay gets its expectation either from the text after "=" or,
 * without one, from FromName. Conflicts between arguments are checked after the walk, so their
 * order on the line does not matter.
 */
#include "CheckOptions.h"

#include <charconv>
#include <cmath>

namespace Tools {
namespace {

// The largest bound worth asking for: a day of game time.
constexpr double kMaxTimeLimit = 86400.0;

// The size test comes first because the subtraction is unsigned and would wrap for a text shorter
// than `end`.
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

double ParseSeconds(const std::string& text) {
  double value = 0.0;
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, value);
  // from_chars also reads "nan" and "inf", and a NaN would pass both range comparisons, hence the
  // isfinite test. "60s" fails because `last` stops at the "s".
  if (error != std::errc() || last != end || !std::isfinite(value) || value <= 0.0 || value > kMaxTimeLimit)
    throw UsageError("--time-limit wants game seconds above 0 and at most 86400, not \"" + text + "\"");
  return value;
}

int ParseMultiplier(const std::string& text, const std::string& arg) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || last != end || value < 1 || value > 5)
    throw UsageError("--replay " + arg + ": a multiplier is a whole number from 1 to 5, not \"" + text + "\"");
  return value;
}

// FILE, FILE=win, FILE=win:M or FILE=lose.
ReplaySpec ParseReplay(const std::string& arg) {
  // Splitting at the last "=" lets a file name hold one: "a=b.json=win" is the file "a=b.json".
  // Without an expectation, "a=b.json" is refused, since "b.json" is then read as one.
  const std::size_t eq = arg.rfind('=');
  if (eq == std::string::npos) {
    if (arg.empty()) throw UsageError("--replay wants a replay file");
    return CheckOptions::FromName(arg);
  }
  // Once "=" is given the name's ending counts for nothing: "level3-win.json=lose" expects a loss.
  ReplaySpec spec{arg.substr(0, eq), {}, {}};
  const std::string expect = arg.substr(eq + 1);
  if (spec.file.empty()) throw UsageError("--replay " + arg + ": no replay file before \"=\"");
  if (expect == "lose") {
    spec.result = "loss";
  } else if (expect == "win") {
    spec.result = "victory";
  } else if (expect.rfind("win:", 0) == 0) {
    spec.result = "victory";
    // "win:3" asks for exactly 3; a plain "win" leaves the multiplier unset. "win:" passes an
    // empty text, which is refused.
    spec.multiplier = ParseMultiplier(expect.substr(4), arg);
  } else {
    throw UsageError("--replay " + arg + ": after \"=\" comes win, win:M or lose, not \"" + expect + "\"");
  }
  return spec;
}

}  // namespace

ReplaySpec CheckOptions::FromName(const std::filesystem::path& file) {
  ReplaySpec spec{file, {}, {}};
  // The stem drops the extension, so "level3-win.json" is tested as "level3-win". A name with
  // neither ending leaves the result unset.
  const std::string stem = file.stem().string();
  if (EndsWith(stem, "-win")) spec.result = "victory";
  if (EndsWith(stem, "-lose")) spec.result = "loss";
  return spec;
}

CheckOptions CheckOptions::Parse(const std::vector<std::string>& args) {
  CheckOptions options;
  bool haveLevel = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Moves the loop's own `i` onto the value, so it must be called once per option. `arg` still
    // refers to the flag, which the error text needs.
    auto value = [&]() -> const std::string& {
      if (i + 1 == args.size()) throw UsageError(arg + " needs a value");
      return args[++i];
    };
    if (arg == "--assets") {
      options.assets = value();
    } else if (arg == "--replay") {
      options.replays.push_back(ParseReplay(value()));
    } else if (arg == "--no-replays") {
      options.noReplays = true;
    } else if (arg == "--time-limit") {
      options.timeLimit = ParseSeconds(value());
    } else if (arg.rfind("-", 0) == 0 && arg.size() > 1) {
      // A lone "-" does not come here; it is taken as the level file.
      throw UsageError("unknown option " + arg);
    } else if (haveLevel) {
      throw UsageError("one level file at a time (" + options.level.string() + " and " + arg + ")");
    } else {
      options.level = arg;
      haveLevel = true;
    }
  }
  if (!haveLevel) throw UsageError("no level file");
  if (options.noReplays && !options.replays.empty()) throw UsageError("--no-replays and --replay together");
  return options;
}

}  // namespace Tools
