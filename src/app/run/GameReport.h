#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace App {

/// What a run tells about the level it played, as a JSON object:
/// {"level", "result" ("victory" | "loss" | "running"), "coinsCount" (null while running),
///  "multiplier", "wallet", "gameTime", "frames", "events": [{"t", "event", "value"}...]},
/// and last "playerX" (the runner's last sideways position) when a run asks for it.
/// Times are rounded to the microsecond so reports compare byte for byte.
class GameReport {
 public:
  void Add(double t, std::string event, nlohmann::ordered_json value = nullptr);

  int level = 0;
  std::string result = "running";
  std::optional<int> coinsCount;
  int multiplier = 1;
  double wallet = 0.0;
  double gameTime = 0.0;
  long frames = 0;
  std::optional<double> playerX;  // written only when set (window runs)

  std::string ToJson() const;
  const nlohmann::ordered_json& events() const { return events_; }

 private:
  nlohmann::ordered_json events_ = nlohmann::ordered_json::array();
};

}  // namespace App
