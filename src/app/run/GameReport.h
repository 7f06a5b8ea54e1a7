#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace App {

/// What a run tells, as a JSON object:
/// {"level", "result" ("victory" | "loss" | "running"), "coinsCount" (null while running),
///  "multiplier", "wallet", "gameTime", "frames", "events": [{"t", "event", "value"}...]},
/// and last "playerX" (the runner's last sideways position) when a run asks for it. The
/// per-level members (level, result, coinsCount, multiplier) describe the last level the run
/// played (with --levels K, the K-th to end); "events" covers the whole run. Its events:
///   "scene"    {"load": name} after a scene has loaded, {"unload": name} before one goes
///   "windows"  the window stack after every open and close, bottom first, each controller by
///              its class name without "WindowController": ["MainScreen"], ["Victory"], []
///   "hud"      the HUD counter's text, when it changed since the last frame
///   "wallet"   {"change", "balance"} after every change of the wallet, in the reward's currency
///   "save"     true after a save that wrote every record, false when one was left unwritten
///   "quest"    {"event", "value"} after every game event reported to the quests (WinLevel,
///              CollectCoins with the level's coins, CutWall, VaultWithStick)
///   "shop"     {"event": "open"|"close"|"unlock"|"equip", "inventory", "item", "coins", "keys"}
///              after the shop screen opened or closed, an item became the player's, or a look
///              was equipped (item: the look now worn)
///   "OnStartLevel", "OnVictoryLevel", "OnLoseLevel" (null), "scales" (the coins counted),
///   "level" (the index of a level built after an end), "state" and "stick" (the character)
///   "ads"      {"request": "interstitial"|"rewarded", "placement"} when a show is asked for, then
///              {"result": bool, "request", "placement"} once its result is known;
///              {"show": kind} when the network puts one on screen, {"reward": "rewarded"} when
///              the reward is earned, {"end": kind, "how": "closed"|"failed", "reason"} when it
///              ends (the game asks for none: only a run's --ads scenario does)

///   "analytics" {"network", "event", "parameters"} for every event an analytics service's SDK
///              took (the install event in normal play)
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
