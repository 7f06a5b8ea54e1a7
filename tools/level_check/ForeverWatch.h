#pragma once
#include <optional>
#include <string>

namespace Game::Levels {
class LevelController;
}

namespace Tools {

/// Looks at the level after every frame of a run for the ways a level can go on for ever: a
/// runner that stops advancing, a death that never loses the level, a finish whose scales never
/// end the level. The first one seen is kept with the game time it was seen; the run can stop
/// there. Its times are game seconds since the runner started (the start press). What the time
/// limit catches (neither a victory nor a loss) is the checker's.
class ForeverWatch {
 public:
  /// Game seconds a running runner may go without moving forward by kMinAdvance.
  static constexpr double kStallSeconds = 10.0;
  static constexpr float kMinAdvance = 0.05f;
  /// Game seconds from a death to its loss, and from the finish to the victory, at the most:
  /// the game takes 3 s and the scales' delays (2.5 s today).
  static constexpr double kDeathSeconds = 10.0;
  static constexpr double kScalesSeconds = 30.0;

  struct Finding {
    std::string what;
    double at = 0.0;  // when it was seen, since the runner started
  };

  /// After a frame, at game time `now`, with the level on the track (or null).
  void Observe(Game::Levels::LevelController* level, double now);
  const std::optional<Finding>& finding() const { return finding_; }
  /// The level has no finish zone (seen once the level was built).
  bool noFinish() const { return noFinish_; }
  /// A level was on the track after some frame (the game built it).
  bool sawLevel() const { return watched_ != nullptr; }
  /// The runner started running (the start press reached the level).
  bool sawStart() const { return started_; }
  /// How the runner died, and where ("fell at z 41.2"); empty while it lives.
  const std::string& death() const { return death_; }

 private:
  void Watch(Game::Levels::LevelController& level);
  void Found(std::string what, double now);

  const void* watched_ = nullptr;
  bool ended_ = false;
  bool started_ = false;
  double startedAt_ = 0.0;
  bool noFinish_ = false;
  float bestZ_ = 0.0f;
  double advancedAt_ = 0.0;
  std::optional<double> diedAt_;
  std::optional<double> finishedAt_;
  std::optional<Finding> finding_;
  std::string death_;
};

}  // namespace Tools
