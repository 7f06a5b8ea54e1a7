#include "app/run/GameReport.h"

#include <cmath>

namespace App {
namespace {
// Game time in seconds, to the microsecond: enough to tell frames apart, short enough to read.
double Rounded(double seconds) { return std::round(seconds * 1e6) / 1e6; }
}  // namespace

void GameReport::Add(double t, std::string event, nlohmann::ordered_json value) {
  nlohmann::ordered_json e;
  e["t"] = Rounded(t);
  e["event"] = std::move(event);
  e["value"] = std::move(value);
  events_.push_back(std::move(e));
}

std::string GameReport::ToJson() const {
  nlohmann::ordered_json root;
  root["level"] = level;
  root["result"] = result;
  root["coinsCount"] = coinsCount ? nlohmann::ordered_json(*coinsCount) : nlohmann::ordered_json(nullptr);
  root["multiplier"] = multiplier;
  root["wallet"] = wallet;
  root["gameTime"] = Rounded(gameTime);
  root["frames"] = frames;
  root["events"] = events_;
  if (playerX) root["playerX"] = Rounded(*playerX);
  return root.dump(2) + "\n";
}

}  // namespace App
