/*
 * Plays a level through a set of headless runs and reports whether each one ends as it should. Run
 * validates the data first, then asks Plans for the replays and scripted fingers, and Play carries
 * out each plan with its own ForeverWatch and ErrorLog. ReadReport fills the row from the game's
 * report, and Judge then sets it against the expectation. A level that cannot be built stops
 * everything; otherwise the rows go into the table and the exit status follows from the problems
 * counted.
 */
#include "LevelCheck.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "ForeverWatch.h"
#include "LevelSandbox.h"
#include "app/headless/HeadlessGame.h"
#include "app/run/DataCheck.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/ResourceStore.h"
#include "engine/input/ReplayFile.h"
#include "game/player/PlayerController.h"
#include "game/session/LevelController.h"

namespace Tools {
namespace {

namespace fs = std::filesystem;

// The screen the scripted fingers play on (a replay brings its own).
constexpr int kScreenWidth = 540;
// A gentle sway: the finger's reach either side, and the periods tried.
constexpr float kSwayPixels = 60.0f;
constexpr double kSwayPeriods[] = {1.0, 2.0, 4.0};
// A drag of a third of the screen each way and back, each stretch taking this long.
constexpr double kDragLegSeconds = 1.0;

// %g drops needless zeros: 240.0 gives "240 s" and 0.5 gives "0.5 s".
std::string Seconds(double t) {
  char text[32];
  std::snprintf(text, sizeof text, "%g s", t);
  return text;
}

// The scales' top multiplier, which a winning replay is recorded to reach.
int TopMultiplier(const fs::path& assets) {
  std::ifstream in(assets / "settings/ScalesSettings.json");
  // With exceptions off, a missing or broken file gives a discarded value, which is no object, so
  // the answer falls back to 5 as it does for a missing key.
  const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
  return settings.is_object() ? settings.value("MaxMultiplier", 5) : 5;
}

// The game's error lines while it lives (a run that logs one has gone wrong somewhere); the rest
// of the game's chatter is dropped so the table stays readable.
class ErrorLog {
 public:
  // The sink may be called as soon as it is set, so the mutex and `first_` are declared before
  // `previous_` and exist by then.
  ErrorLog()
      : previous_(Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view, std::string_view text) {
          std::lock_guard lock(mutex_);
          if (level == Engine::LogLevel::Error && first_.empty()) first_ = text;
        })) {}
  // Puts back the sink found at construction, so nested logs must end in the reverse order of
  // their making.
  ~ErrorLog() { Engine::Log::SetSink(previous_); }
  ErrorLog(const ErrorLog&) = delete;
  ErrorLog& operator=(const ErrorLog&) = delete;
  // Returns a copy, since a reference would be read after the lock is released.
  std::string first() const {
    std::lock_guard lock(mutex_);
    return first_;
  }

 private:
  mutable std::mutex mutex_;
  std::string first_;
  Engine::Log::Sink previous_;
};

// Gives the time of the first event with this name, or nothing if the run never reached it.
std::optional<double> EventTime(const nlohmann::json& report, const std::string& name) {
  for (const auto& e : report["events"])
    if (e["event"] == name) return e["t"].get<double>();
  return std::nullopt;
}

std::string Expectation(const ReplaySpec& spec, int topMultiplier) {
  if (!spec.result) return "an end";
  if (*spec.result == "loss") return "loss";
  // Without a multiplier of its own, a win must reach the top one: with a top of 5, "=win" means
  // "victory x5".
  return "victory x" + std::to_string(spec.multiplier.value_or(topMultiplier));
}

// Takes the run's result, its time from the start press to its end, the scales' count and a
// victory's multiplier from the run's report.
void ReadReport(const nlohmann::json& report, CheckRow& row) {
  row.result = report["result"].get<std::string>();
  const auto started = EventTime(report, "OnStartLevel");
  const auto ended = row.result == "victory" ? EventTime(report, "OnVictoryLevel") : EventTime(report, "OnLoseLevel");
  // The time stays unset unless both events are there, so a run that never started or never ended
  // shows "-".
  if (started && ended) row.time = *ended - *started;
  // There is no break: if the scales reported more than once, the last count stands.
  for (const auto& e : report["events"])
    if (e["event"] == "scales") row.scalesCoins = e["value"].get<int>();
  if (row.result == "victory") row.multiplier = report["multiplier"].get<int>();
}

void AddNote(CheckRow& row, const std::string& note) { row.note += (row.note.empty() ? "" : "; ") + note; }

}  // namespace

LevelCheck::LevelCheck(CheckOptions options) : options_(std::move(options)) {}

// Replays named on the command line replace the level's own instead of adding to them. The
// scripted runs are added in each case, so a level without replays still gets five: idle, three
// sways and a drag.
std::vector<LevelCheck::Plan> LevelCheck::Plans(const LevelSandbox& sandbox, std::ostream& out) const {
  std::vector<Plan> plans;
  std::vector<ReplaySpec> replays = options_.replays;
  if (replays.empty() && !options_.noReplays) {
    const fs::path folder = sandbox.assets() / "replays";
    if (const auto number = sandbox.replayNumber())
      for (const char* kind : {"win", "lose"}) {
        const fs::path file = folder / ("level" + std::to_string(*number) + "-" + kind + ".json");
        std::error_code ec;
        // The error_code form makes a path that cannot be examined count as no file instead of
        // throwing. For level 3 the names tried are level3-win.json and level3-lose.json.
        if (fs::is_regular_file(file, ec)) replays.push_back(CheckOptions::FromName(file));
      }
    if (replays.empty()) out << "level_check: no replays of this level in the assets' replays/ folder\n";
  }
  for (const ReplaySpec& replay : replays) plans.push_back({"replay " + replay.file.stem().string(), replay, {}});
  plans.push_back({"idle (tap, hands off)", std::nullopt, {}});
  for (double period : kSwayPeriods)
    plans.push_back({"sway ±60px every " + Seconds(period), std::nullopt, ScriptedFinger::Sway(kSwayPixels, period)});
  // 540 / 3 gives a reach of 180 pixels.
  const float third = static_cast<float>(kScreenWidth) / 3.0f;
  plans.push_back({"drag 1/3 screen each way", std::nullopt, ScriptedFinger::Drag(third, kDragLegSeconds)});
  return plans;
}

// Trouble with the replay or the game is put into the row instead of being thrown, so the later
// plans still run. `buildFault` is set only when the level never appeared and an error was logged.
CheckRow LevelCheck::Play(LevelSandbox& sandbox, const Plan& plan, std::string& buildFault) {
  CheckRow row{plan.name, "-", {}, {}, {}, "", false};
  App::HeadlessOptions run;
  run.assetsRoot = sandbox.assets();
  run.dataDir = sandbox.NewSaves();
  run.level = sandbox.levelIndex();
  run.quitAfter = options_.timeLimit;
  std::shared_ptr<ScriptedFinger> finger;
  if (plan.replay) {
    try {
      run.replay = Engine::ReplayFile::Load(plan.replay->file.string());
    } catch (const std::exception& e) {
      row.note = std::string("cannot play the replay: ") + e.what();
      row.problem = true;
      return row;
    }
  } else {
    // Shared because the run reads the finger as its pointer while afterFrame below keeps feeding
    // it what the player is doing.
    finger = std::make_shared<ScriptedFinger>(plan.finger, kScreenWidth);
    run.pointer = finger;
    run.inputLeft = [] { return false; };
  }
  // The callbacks below hold these two by reference, so both must outlive RunHeadless.
  ErrorLog errors;
  ForeverWatch watch;
  run.afterFrame = [&](Game::Levels::LevelController* level) {
    watch.Observe(level, Engine::Time::time());
    auto* player = level ? level->playerController() : nullptr;
    if (finger) finger->Observe(player && player->View());
  };
  // A level that cannot be built logs why and never comes: no use waiting for the time limit.
  run.stopRequested = [&] { return watch.finding().has_value() || (!watch.sawLevel() && !errors.first().empty()); };
  try {
    // Reading the report is inside the try as well, so a report lacking an expected field becomes
    // a problem row.
    ReadReport(nlohmann::json::parse(App::RunHeadless(run).reportJson), row);
  } catch (const std::exception& e) {
    row.note = std::string("the game stopped: ") + e.what();
    row.problem = true;
    return row;
  }
  if (!watch.sawLevel() && !errors.first().empty()) buildFault = errors.first();
  // Judge assigns the note and the problem mark outright, so the logged error has to be added
  // after it or it would be lost.
  Judge(plan, watch, row);
  if (const std::string error = errors.first(); !error.empty()) {
    AddNote(row, "the game logged an error: " + error);
    row.problem = true;
  }
  // Gathered over the runs, because Run reports a missing finish zone once for the level and not
  // in each row.
  noFinishSeen_ = noFinishSeen_ || watch.noFinish();
  return row;
}

// Marks a run that went on for ever, or a replay that gave what it did not expect.
void LevelCheck::Judge(const Plan& plan, const ForeverWatch& watch, CheckRow& row) const {
  // A finding comes before the report's result because it is what made stopRequested end the run
  // early.
  if (const auto& found = watch.finding()) {
    char seen[48];
    std::snprintf(seen, sizeof seen, ", seen at %.1f s", found->at);
    row.result = "FOREVER";
    row.note = found->what + seen;
    row.problem = true;
  } else if (row.result == "running") {
    row.result = "FOREVER";
    row.note = (watch.sawStart() ? "neither won nor lost within the " : "the level never started within the ") +
               Seconds(options_.timeLimit) + " limit";
    row.problem = true;
  } else if (plan.replay) {
    const std::string wanted = Expectation(*plan.replay, topMultiplier_);
    // Reading the multiplier is sound here because ReadReport sets it for each victory.
    const std::string got = row.result == "victory" ? "victory x" + std::to_string(*row.multiplier) : row.result;
    // Without an expected result either ending passes. Otherwise the texts must match in full:
    // "victory x3" fails where "victory x5" was wanted.
    row.problem = plan.replay->result && wanted != got;
    row.note = row.problem ? "expected " + wanted + ", got " + got : "as expected (" + wanted + ")";
  }
  // Losing is no fault in a scripted run, so the death is added only as information.
  if (row.result == "loss" && !row.problem && !watch.death().empty()) AddNote(row, watch.death());
}

// Returns the exit status: 0 only if no row and no level-wide check failed, otherwise 1.
int LevelCheck::Run(std::ostream& out) {
  const fs::path assets = options_.assets.value_or(Engine::ResourceStore::DefaultRoot());
  std::unique_ptr<LevelSandbox> sandbox;
  try {
    sandbox = std::make_unique<LevelSandbox>(assets, options_.level);
  } catch (const std::exception& e) {
    out << "level_check: " << options_.level.string() << ": " << e.what() << '\n';
    return 1;
  }
  {
    // The block ends this log before any run begins, so each run's ErrorLog replaces and restores
    // the ordinary sink.
    ErrorLog quiet;  // the check says what it found itself
    App::DataCheck check(sandbox->assets());
    if (!check.faults().empty()) {
      out << "level_check: " << options_.level.string() << ": the designer data does not validate (paths inside the assets folder):\n";
      for (const std::string& fault : check.faults()) out << "  " << fault << '\n';
      out << "level_check: FAILED: " << check.faults().size() << " fault(s) in the data, nothing played\n";
      return 1;
    }
  }
  // Must be set before the first run, since Judge reads it for wins without a multiplier.
  topMultiplier_ = TopMultiplier(sandbox->assets());
  out << "level_check: " << options_.level.string() << " as level " << sandbox->levelIndex() + 1 << " of "
      << sandbox->levelCount() << " (\"" << sandbox->levelName() << "\"), runs stop at " << Seconds(options_.timeLimit)
      << " of game time; times are game seconds from the start press\n";
  std::vector<CheckRow> rows;
  for (const Plan& plan : Plans(*sandbox, out)) {
    std::string buildFault;
    rows.push_back(Play(*sandbox, plan, buildFault));
    // A build fault would meet the other plans too, so the check ends here and the rows so far are
    // not printed.
    if (buildFault.empty()) continue;
    out << "level_check: " << options_.level.string() << ": the level cannot be built, nothing more played:\n  "
        << buildFault << '\n';
    return 1;
  }
  PrintTable(out, rows);
  int problems = 0;
  for (const CheckRow& row : rows) problems += row.problem ? 1 : 0;
  if (noFinishSeen_) {
    out << "!! the level has no finish zone: no run can win\n";
    // Counted on top of the failed rows, so the number of problems can be larger than the number
    // of runs marked "!!".
    ++problems;
  }
  if (problems == 0) {
    out << "level_check: OK (" << rows.size() << " runs)\n";
    return 0;
  }
  out << "level_check: FAILED: " << problems << " problem(s) in " << rows.size() << " runs\n";
  return 1;
}

}  // namespace Tools
