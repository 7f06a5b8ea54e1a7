#include "RouteFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/data/DataError.h"
#include "engine/data/JsonParser.h"

namespace Tools {
namespace {

using json = nlohmann::json;

// Track places and times stay far inside float range, so converting them is always exact enough.
constexpr double kFarthest = 1.0e6;

struct Reader {
  const std::string& file;

  [[noreturn]] void Fail(const std::string& path, const std::string& expected) const {
    throw Engine::DataError(file, path, expected);
  }

  double Number(const json& v, const std::string& path, double lo, double hi, const std::string& what) const {
    if (!v.is_number()) Fail(path, "a number: " + what);
    const double d = v.get<double>();
    if (!std::isfinite(d) || d < lo || d > hi) {
      std::ostringstream range;
      range << what << " from " << lo << " to " << hi;
      Fail(path, range.str());
    }
    return d;
  }

  const json& Array(const json& v, const std::string& path, const char* what) const {
    if (!v.is_array()) Fail(path, std::string("an array of ") + what);
    return v;
  }
};

}  // namespace

Route Route::Parse(std::string_view text, const std::string& file) {
  const json root = Engine::JsonParser::Parse(text, file);
  const Reader r{file};
  if (!root.is_object()) r.Fail("", "a route object");
  Route route;
  if (auto it = root.find("level"); it != root.end()) {
    if (!it->is_number_integer()) r.Fail("/level", "a whole number: the level as players count it, from 1");
    route.level = static_cast<int>(r.Number(*it, "/level", 1, 10000, "the level as players count it"));
  }
  if (auto it = root.find("lookahead"); it != root.end())
    route.lookahead = static_cast<float>(r.Number(*it, "/lookahead", 0, 100, "metres ahead"));
  if (auto it = root.find("quitAfter"); it != root.end())
    route.quitAfter = r.Number(*it, "/quitAfter", 0.1, 3600, "game seconds");
  if (auto it = root.find("path"); it != root.end()) {
    const json& path = r.Array(*it, "/path", "[z, x] points");
    if (path.empty()) r.Fail("/path", "at least one [z, x] point");
    route.path.clear();
    for (std::size_t i = 0; i < path.size(); ++i) {
      const std::string at = "/path/" + std::to_string(i);
      if (!path[i].is_array() || path[i].size() != 2) r.Fail(at, "a [z, x] point");
      route.path.emplace_back(static_cast<float>(r.Number(path[i][0], at + "/0", -kFarthest, kFarthest, "metres along")),
                              static_cast<float>(r.Number(path[i][1], at + "/1", -kFarthest, kFarthest, "metres across")));
    }
  }
  if (auto it = root.find("presses"); it != root.end()) {
    const json& presses = r.Array(*it, "/presses", "places along the track");
    for (std::size_t i = 0; i < presses.size(); ++i)
      route.presses.push_back(static_cast<float>(
          r.Number(presses[i], "/presses/" + std::to_string(i), -kFarthest, kFarthest, "metres along")));
  }
  std::sort(route.path.begin(), route.path.end());
  std::sort(route.presses.begin(), route.presses.end());
  return route;
}

Route Route::Load(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw Engine::DataError(file, "", "a readable route file");
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file);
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
