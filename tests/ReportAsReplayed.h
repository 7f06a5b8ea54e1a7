#pragma once
// A window run's report and the one its recording gives when replayed headless tell the same
// story, apart from what only a window run a person plays can know.
#include <string>

#include <nlohmann/json.hpp>

namespace TestSupport {

/// The report without "playerX" (window runs only) and without the parameters of analytics
/// events, whose times (and the device id made from them) come from the system's clock in a
/// window run.
inline nlohmann::ordered_json ReportAsReplayed(const std::string& report) {
  auto json = nlohmann::ordered_json::parse(report);
  json.erase("playerX");
  for (auto& event : json["events"])
    if (event["event"] == "analytics") event["value"].erase("parameters");
  return json;
}

}  // namespace TestSupport
