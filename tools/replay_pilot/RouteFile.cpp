#include "RouteFile.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Tools {

Route Route::Load(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file + ": cannot be read");
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object()) throw std::runtime_error(file + ": not a JSON object");
  Route route;
  try {
    route.level = j.value("level", 1);
    route.lookahead = j.value("lookahead", 1.0f);
    route.quitAfter = j.value("quitAfter", 120.0);
    if (j.contains("path")) {
      route.path.clear();
      for (const auto& point : j.at("path")) route.path.emplace_back(point.at(0).get<float>(), point.at(1).get<float>());
    }
    if (j.contains("presses")) route.presses = j.at("presses").get<std::vector<float>>();
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(file + ": " + e.what());
  }
  if (route.level < 1) throw std::runtime_error(file + ": level counts from 1");
  if (route.path.empty()) throw std::runtime_error(file + ": path needs at least one [z, x] point");
  std::sort(route.path.begin(), route.path.end());
  std::sort(route.presses.begin(), route.presses.end());
  return route;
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
