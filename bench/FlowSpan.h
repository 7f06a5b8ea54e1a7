#pragma once
// What a benchmark's measured run went through, read from its report: a figure "through the
// whole flow" is one whose run began at the splash scene and went by the loading scene and the
// main screen before the level started, and ended with the level's end.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Bench {

/// Empty when the report's events hold, in this order, the splash scene's load at game time 0,
/// the loading scene's load, a window stack with the main screen, the level's start and then
/// `end` ("OnVictoryLevel", say); else the first step that is missing.
inline std::string MissingFlowStep(const nlohmann::json& report, const std::string& end = "OnVictoryLevel") {
  struct Step {
    std::string name;
    bool (*matches)(const nlohmann::json& event);
  };
  const std::vector<Step> steps = {
      {"the splash scene at 0 s",
       [](const nlohmann::json& e) {
         return e["event"] == "scene" && e["value"].value("load", "") == "Splash" && e["t"].get<double>() == 0.0;
       }},
      {"the loading scene",
       [](const nlohmann::json& e) { return e["event"] == "scene" && e["value"].value("load", "") == "Loading"; }},
      {"the main screen",
       [](const nlohmann::json& e) {
         if (e["event"] != "windows") return false;
         for (const auto& name : e["value"])
           if (name == "MainScreen") return true;
         return false;
       }},
      {"the level's start", [](const nlohmann::json& e) { return e["event"] == "OnStartLevel"; }},
  };
  std::size_t next = 0;
  bool ended = false;
  for (const auto& e : report.value("events", nlohmann::json::array())) {
    if (next < steps.size() && steps[next].matches(e)) ++next;
    else if (next == steps.size() && e["event"] == end) ended = true;
  }
  if (next < steps.size()) return steps[next].name;
  return ended ? std::string() : end;
}

}  // namespace Bench
