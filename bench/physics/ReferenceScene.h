#pragma once
// The physics reference scene: a runner on a 300 m track with side barriers, trigger walls
// and pickups, and a field of loose coins that its low crossbar sweeps. Built exactly like this
// through our physics layer and on raw Bullet (and by other engines, for comparison), 3000
// steps of 0.02 s. The benchmark and the physics tests share this description. A scaled scene
// repeats the 300 m block `scale` times along the track and runs `scale` times as many steps.
// Each block has its own floor box (a floor of 1200 m in one box stalls raw Bullet's runner
// within the first block). The coin field in the runner's path can jam: the crossbar pushes a
// chain of some 60 coins, more than the runner's push of about 8 N moves when the coins lie
// still, and whether it does depends on the last bits of the run (raw Bullet's runner stops at
// z = 7 in a two-block scene). So the scaling scenes lay their fields beside the path, where they
// fall asleep and stay so: every block costs the runner the same work, and what grows with
// the scale is the sleeping coins and the statics.
#include <type_traits>
#include <vector>

#include "engine/core/Vector3.h"

namespace ReferenceScene {

struct Box {
  Engine::Vector3 center;
  Engine::Vector3 size;
};

inline constexpr int kSteps = 3000;
inline constexpr float kBlockLength = 300.0f;  // the track of one block; a scaled scene repeats it
inline constexpr float kStep = 0.02f;         // Bullet's step (single precision, as the engine's)
inline constexpr double kFrameSeconds = 0.02;  // the frame loop's clock is double: exactly one tick
inline constexpr int kGroundLayer = 8;

inline constexpr Box kFloor{{0.0f, -0.5f, 150.0f}, {10.0f, 1.0f, 300.0f}};  // top at y = 0, z 0..300

/// Where the coin fields lie: the reference scene's field in the runner's path (first block
/// only), or the scaling scenes' fields beside it (every block).
enum class Field { InPath, Beside };

/// Steps of a run of the scene at `scale`.
inline int Steps(int scale = 1) { return kSteps * scale; }

/// The floors of the scene at `scale`, one box under each block.
inline std::vector<Box> Floors(int scale = 1) {
  std::vector<Box> out;
  for (int r = 0; r < scale; ++r)
    out.push_back({{kFloor.center.x, kFloor.center.y, kFloor.center.z + kBlockLength * static_cast<float>(r)}, kFloor.size});
  return out;
}
inline constexpr float kSolidFriction = 1.0f;   // floor, barriers, coins
inline constexpr float kRunnerFriction = 0.0f;  // restitution is 0 everywhere, no damping anywhere

inline constexpr float kCoinRadius = 0.3f;
inline constexpr float kCoinHeight = 0.1f;  // axis vertical
inline constexpr float kCoinMass = 0.1f;

inline constexpr Engine::Vector3 kRunnerStart{0.0f, 0.9f, 0.0f};
inline constexpr float kRunnerMass = 1.0f;
inline constexpr float kRunnerRadius = 0.3f;
inline constexpr float kRunnerHeight = 1.8f;  // total: the capsule rests on the floor
inline constexpr Engine::Vector3 kSweeperSize{4.0f, 0.1f, 0.1f};
inline constexpr Engine::Vector3 kSweeperOffset{0.0f, -0.8f, 0.4f};  // local to the runner

/// `block` (the items of one 300 m block) repeated `scale` times along the track.
template <typename T>
std::vector<T> Repeated(const std::vector<T>& block, int scale) {
  std::vector<T> out;
  for (int r = 0; r < scale; ++r)
    for (T item : block) {
      if constexpr (std::is_same_v<T, Box>) item.center.z += kBlockLength * static_cast<float>(r);
      else item.z += kBlockLength * static_cast<float>(r);
      out.push_back(item);
    }
  return out;
}

/// 40 static barriers 0.5 x 1 x 6 at (+-5.5, 0.5, 7.5k), k = 0..19, left then right.
inline std::vector<Box> Barriers(int scale = 1) {
  std::vector<Box> out;
  for (int k = 0; k < 20; ++k)
    for (float side : {-1.0f, 1.0f}) out.push_back({{5.5f * side, 0.5f, 7.5f * static_cast<float>(k)}, {0.5f, 1.0f, 6.0f}});
  return Repeated(out, scale);
}

/// 40 trigger walls 1 x 2 x 0.5 at (s (1.5 + 0.75 (k mod 4)), 1, 20 + 7k), s = +1 for even k.
inline std::vector<Box> Walls(int scale = 1) {
  std::vector<Box> out;
  for (int k = 0; k < 40; ++k) {
    const float s = k % 2 == 0 ? 1.0f : -1.0f;
    out.push_back({{s * (1.5f + 0.75f * static_cast<float>(k % 4)), 1.0f, 20.0f + 7.0f * static_cast<float>(k)},
                   {1.0f, 2.0f, 0.5f}});
  }
  return Repeated(out, scale);
}

/// 60 trigger pickups 1 x 1 x 1 at (1.5 ((k mod 5) - 2), 0.5, 10 + 4.5k).
inline std::vector<Box> Pickups(int scale = 1) {
  std::vector<Box> out;
  for (int k = 0; k < 60; ++k)
    out.push_back({{1.5f * static_cast<float>(k % 5 - 2), 0.5f, 10.0f + 4.5f * static_cast<float>(k)}, {1.0f, 1.0f, 1.0f}});
  return Repeated(out, scale);
}

/// 100 coin centres (-3.15 + 0.7i, 0.05, 5 + 0.7j), i and j = 0..9, i inner: the first block's
/// field, which the runner's crossbar (x -2..2) sweeps.
inline std::vector<Engine::Vector3> Coins() {
  std::vector<Engine::Vector3> out;
  for (int j = 0; j < 10; ++j)
    for (int i = 0; i < 10; ++i)
      out.push_back({-3.15f + 0.7f * static_cast<float>(i), 0.05f, 5.0f + 0.7f * static_cast<float>(j)});
  return out;
}

/// 96 coins beside the runner's path in every block: a field of 4 columns by 12 rows on each
/// side, (+-(2.45 + 0.7i), 0.05, 5 + 0.7j), i = 0..3, j = 0..11, clear of the crossbar's ends
/// (x = +-2) and of the floor's edges; the first block's field in the path with `InPath`.
inline std::vector<Engine::Vector3> Coins(int scale, Field field) {
  if (field == Field::InPath) return Coins();
  std::vector<Engine::Vector3> beside;
  for (int j = 0; j < 12; ++j)
    for (int i = 0; i < 4; ++i)
      for (float side : {-1.0f, 1.0f})
        beside.push_back({side * (2.45f + 0.7f * static_cast<float>(i)), 0.05f, 5.0f + 0.7f * static_cast<float>(j)});
  return Repeated(beside, scale);
}

/// The runner's velocity after each step's easing toward 5 m/s forward and no sideways speed.
inline Engine::Vector3 Ease(Engine::Vector3 v) {
  v.z += (5.0f - v.z) / 30.0f;
  v.x += (0.0f - v.x) / 30.0f;
  return v;
}

/// What a run ends with.
struct Result {
  long steps = 0;
  float runnerZ = 0.0f;
  int runnerEnters = 0;     // trigger enters of the runner's two colliders
  int triggersEntered = 0;  // distinct walls and pickups that saw one
  float lowestCoinY = 0.0f;
  double coinSum = 0.0;  // every coin's x + y + z, added up: tells two builds' runs apart
};

}  // namespace ReferenceScene
