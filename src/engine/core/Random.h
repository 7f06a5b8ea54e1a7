#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "engine/core/RuntimeContext.h"

namespace Engine {

/// The runtime's random numbers. Each runtime has its own generator, seeded from the system
/// unless InitState fixes the seed (headless runs do, so that a replay draws the same). Frame
/// thread only.
class Random {
 public:
  /// A real number uniformly distributed over the closed range [min, max]; `min` when the
  /// range is empty or a single point.
  static float Range(float min, float max) {
    if (!(max > min)) return min;
    std::uniform_real_distribution<float> range(min, std::nextafter(max, std::numeric_limits<float>::max()));
    return std::fmin(range(Generator()), max);
  }

  /// An integer uniformly distributed over [min, max), the upper bound excluded; `min` when the
  /// range is empty.
  static int Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> range(min, max - 1);
    return range(Generator());
  }

  /// Restarts the current runtime's generator from `seed`.
  static void InitState(std::uint32_t seed) { Generator().seed(seed); }

 private:
  struct State {
    std::mt19937 generator{std::random_device{}()};
  };
  static std::mt19937& Generator() { return RuntimeContext::Current().Get<State>().generator; }
};

}  // namespace Engine
