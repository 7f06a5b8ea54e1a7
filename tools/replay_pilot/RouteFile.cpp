#include "RouteFile.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/OutsideFile.h"
#include "engine/data/DataError.h"
#include "engine/data/DataNode.h"
#include "engine/data/JsonParser.h"

namespace Tools {
namespace {

// Track places and times stay far inside float range, so converting them is always exact enough.
constexpr double kFarthest = 1.0e6;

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

Route Route::Parse(std::string_view text, const std::string& file) {
  const Engine::Json json = Engine::JsonParser::Parse(text, file);
  const Engine::DataNode root(json, file);
  root.Object("a route object");
  root.CheckKeys({"level", "path", "presses", "lookahead", "quitAfter"}, "a route");
  Route route;
  if (auto level = root.Find("level")) {
    if (!level->json().is_number_integer()) level->Fail("a whole number: the level as players count it, from 1");
    route.level = static_cast<int>(Number(*level, 1, 10000, "the level as players count it"));
  }
  if (auto lookahead = root.Find("lookahead")) route.lookahead = static_cast<float>(Number(*lookahead, 0, 100, "metres ahead"));
  if (auto quitAfter = root.Find("quitAfter")) route.quitAfter = Number(*quitAfter, 0.1, 3600, "game seconds");
  if (auto path = root.Find("path")) {
    const std::size_t points = path->Array("an array of [z, x] points").size();
    if (points == 0) path->Fail("at least one [z, x] point");
    route.path.clear();
    for (std::size_t i = 0; i < points; ++i) {
      const Engine::DataNode point = path->At(i);
      if (point.Array("a [z, x] point").size() != 2) point.Fail("a [z, x] point");
      route.path.emplace_back(static_cast<float>(Number(point.At(0), -kFarthest, kFarthest, "metres along")),
                              static_cast<float>(Number(point.At(1), -kFarthest, kFarthest, "metres across")));
    }
  }
  if (auto presses = root.Find("presses")) {
    const std::size_t count = presses->Array("an array of places along the track").size();
    for (std::size_t i = 0; i < count; ++i)
      route.presses.push_back(static_cast<float>(Number(presses->At(i), -kFarthest, kFarthest, "metres along")));
  }
  std::sort(route.path.begin(), route.path.end());
  std::sort(route.presses.begin(), route.presses.end());
  return route;
}

Route Route::Load(const std::string& file) {
  Engine::OutsideFile::Result read = Engine::OutsideFile::Read(file, kMaxFileBytes, Engine::OutsideFile::Pipes::Allowed);
  if (!read) throw Engine::DataError(file, "", "a readable route file (" + read.problem + ")");
  return Parse(read.text, file);
}

float Route::TargetX(float z) const {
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
