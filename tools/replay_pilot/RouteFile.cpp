/*
 * Reads routes from JSON into a list of steps and answers where a leg's path lies at a given
 * distance. Load reads the text, Parse checks it and builds the steps, and Load then fills in the
 * play steps that name another file. A route written without steps becomes a single play step, so
 * the pilot has one form to follow. Parsing sorts the points and presses, which both TargetX and
 * the pilot depend on.
 */
#include "RouteFile.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "engine/core/OutsideFile.h"
#include "engine/data/DataError.h"
#include "engine/data/DataNode.h"
#include "engine/data/JsonParser.h"

namespace Tools {
namespace {

// Track places and times stay far inside float range, so converting them is always exact enough.
constexpr double kFarthest = 1.0e6;

// Both ends of the range are allowed. The code after a Fail, here and below, counts on that call
// not coming back.
double Number(const Engine::DataNode& node, double lo, double hi, const std::string& what) {
  if (!node.json().is_number()) node.Fail("a number: " + what);
  const double d = node.json().get<double>();
  if (!std::isfinite(d) || d < lo || d > hi) {
    std::ostringstream range;
    range << what << " from " << lo << " to " << hi;
    node.Fail(range.str());
  }
  return d;
}

}  // namespace

namespace {

// Keys that are absent leave the given leg's values as they are. A path in the file replaces the
// leg's points, while presses are added to those it has.
Leg ParseLeg(const Engine::DataNode& node, Leg leg) {
  if (auto lookahead = node.Find("lookahead")) leg.lookahead = static_cast<float>(Number(*lookahead, 0, 100, "metres ahead"));
  if (auto path = node.Find("path")) {
    const std::size_t points = path->Array("an array of [z, x] points").size();
    // TargetX reads the first point without a check, so an empty path must not get through.
    if (points == 0) path->Fail("at least one [z, x] point");
    leg.path.clear();
    for (std::size_t i = 0; i < points; ++i) {
      const Engine::DataNode point = path->At(i);
      if (point.Array("a [z, x] point").size() != 2) point.Fail("a [z, x] point");
      leg.path.emplace_back(static_cast<float>(Number(point.At(0), -kFarthest, kFarthest, "metres along")),
                            static_cast<float>(Number(point.At(1), -kFarthest, kFarthest, "metres across")));
    }
  }
  if (auto presses = node.Find("presses")) {
    const std::size_t count = presses->Array("an array of places along the track").size();
    for (std::size_t i = 0; i < count; ++i)
      leg.presses.push_back(static_cast<float>(Number(presses->At(i), -kFarthest, kFarthest, "metres along")));
  }
  // Points sort by z and then by x. Two points with the same z make a sideways jump there, from
  // the smaller x to the larger, whatever their order in the file.
  std::sort(leg.path.begin(), leg.path.end());
  std::sort(leg.presses.begin(), leg.presses.end());
  return leg;
}

bool Flag(const Engine::DataNode& node) {
  // JSON true and 1.0 are refused too, as neither is an integer in the parsed data.
  if (!node.json().is_number_integer() || (node.json() != 0 && node.json() != 1)) node.Fail("0 or 1");
  return node.json() == 1;
}

RouteStep ParseStep(const Engine::DataNode& node) {
  node.Object("a step object");
  node.CheckKeys({"play", "press", "focus", "pause", "wait"}, "a step");
  // With exactly one key, the order of the branches below cannot matter: a step with both "play"
  // and "wait" is refused, not half obeyed.
  if (node.json().size() != 1) node.Fail("one of play, press, focus, pause or wait");
  RouteStep step;
  if (auto play = node.Find("play")) {
    if (play->json().is_string()) {
      // Only the name is kept here. Parse opens no files; Load fills in the leg, because it knows
      // the folder the name is relative to. The kind is not set for a play step, which counts on
      // Play being the default.
      step.legFile = play->json().get<std::string>();
      if (step.legFile.empty()) play->Fail("a route file's name");
    } else {
      play->Object("a leg object or a route file's name");
      play->CheckKeys({"path", "presses", "lookahead"}, "a leg");
      step.leg = ParseLeg(*play, Leg{});
    }
  } else if (auto press = node.Find("press")) {
    if (!press->json().is_string() || press->json().get<std::string>().empty()) press->Fail("an object's name");
    step.kind = RouteStep::Kind::Press;
    step.object = press->json().get<std::string>();
  } else if (auto focus = node.Find("focus")) {
    step.kind = RouteStep::Kind::Focus;
    step.value = Flag(*focus);
  } else if (auto pause = node.Find("pause")) {
    step.kind = RouteStep::Kind::Pause;
    step.value = Flag(*pause);
  } else if (auto wait = node.Find("wait")) {
    // Number would let 2.5 through and the cast would cut it to 2, so fractions are refused first.
    if (!wait->json().is_number_integer()) wait->Fail("a whole number of frames");
    step.kind = RouteStep::Kind::Wait;
    step.frames = static_cast<long>(Number(*wait, 0, 360000, "frames"));
  }
  return step;
}

}  // namespace

Route Route::Parse(std::string_view text, const std::string& file) {
  const Engine::Json json = Engine::JsonParser::Parse(text, file);
  const Engine::DataNode root(json, file);
  root.Object("a route object");
  root.CheckKeys({"level", "path", "presses", "lookahead", "quitAfter", "startOn", "steps"}, "a route");
  Route route;
  if (auto level = root.Find("level")) {
    if (!level->json().is_number_integer()) level->Fail("a whole number: the level as players count it, from 1");
    route.level = static_cast<int>(Number(*level, 1, 10000, "the level as players count it"));
  }
  if (auto quitAfter = root.Find("quitAfter")) route.quitAfter = Number(*quitAfter, 0.1, 3600, "game seconds");
  if (auto startOn = root.Find("startOn")) {
    if (!startOn->json().is_string()) startOn->Fail("an object's name");
    route.startOn = startOn->json().get<std::string>();
  }
  static_cast<Leg&>(route) = ParseLeg(root, Leg{});
  if (auto steps = root.Find("steps")) {
    // A path beside the steps would belong to no level, so it is an error and not silently
    // dropped.
    if (root.Find("path") || root.Find("presses") || root.Find("lookahead"))
      steps->Fail("steps alone: a route with steps gives each level's path in its play steps");
    const std::size_t count = steps->Array("an array of steps").size();
    for (std::size_t i = 0; i < count; ++i) {
      // A play step may come last or before a press: play, press, play is accepted, but play, play
      // and play, wait, press are not, since the pilot leaves a level only for a press.
      route.steps.push_back(ParseStep(steps->At(i)));
      // The pilot steers a level until the button of its end window is up.
      if (i > 0 && route.steps[i - 1].kind == RouteStep::Kind::Play && route.steps[i].kind != RouteStep::Kind::Press)
        steps->At(i).Fail("a press after a play step (the button of the level's end window)");
    }
    if (route.levels() == 0) steps->Fail("at least one play step");
  } else {
    RouteStep play;
    // Assigning a Route to a Leg copies only its Leg part: the path, presses and lookahead.
    play.leg = route;
    route.steps.push_back(std::move(play));
  }
  return route;
}

int Route::levels() const {
  return static_cast<int>(std::count_if(steps.begin(), steps.end(), [](const RouteStep& s) { return s.kind == RouteStep::Kind::Play; }));
}

namespace {

std::string ReadRouteText(const std::string& file) {
  Engine::OutsideFile::Result read = Engine::OutsideFile::Read(file, Route::kMaxFileBytes, Engine::OutsideFile::Pipes::Allowed);
  if (!read) throw Engine::DataError(file, "", "a readable route file (" + read.problem + ")");
  // The text is a member of a local, which a plain return would copy, so it is moved.
  return std::move(read.text);
}

}  // namespace

// A leg file is looked for beside the route that names it: "level3.json" in "routes/all.json" is
// read from "routes/level3.json". Only its path, presses and lookahead are taken; its own level,
// quitAfter and startOn have no effect on the route.
Route Route::Load(const std::string& file) {
  Route route = Parse(ReadRouteText(file), file);
  for (RouteStep& step : route.steps) {
    if (step.legFile.empty()) continue;
    const std::string legFile = (std::filesystem::path(file).parent_path() / step.legFile).string();
    const Route leg = Parse(ReadRouteText(legFile), legFile);
    // Leg files may not name further files, so loading goes one level deep and a route that names
    // itself ends in an error, not a loop.
    if (leg.steps.size() != 1 || !leg.steps.front().legFile.empty() || leg.levels() != 1)
      throw Engine::DataError(legFile, "", "a one-level route without steps (it is played by " + file + ")");
    step.leg = leg;
  }
  return route;
}

// Needs at least one point, sorted by z. Before the first point and after the last, x stays at
// that point's value; between two it runs in a straight line. With points [0, 0] and [10, 2], z =
// 5 gives 0 + 2 * 5 / 10 = 1, z = -3 gives 0 and z = 20 gives 2.
float Leg::TargetX(float z) const {
  if (z <= path.front().first) return path.front().second;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const auto [z1, x1] = path[i];
    if (z > z1) continue;
    const auto [z0, x0] = path[i - 1];
    return z1 > z0 ? x0 + (x1 - x0) * (z - z0) / (z1 - z0) : x1;
  }
  return path.back().second;
}

}  // namespace Tools
