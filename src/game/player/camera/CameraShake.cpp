/*
 * Range checks for the three shake settings: an empty result accepts the value, other text says
 * what was expected.
 */
#include "game/player/camera/CameraShake.h"

#include <cmath>

namespace Game::Player {

namespace {
std::string Within(float value, float low, float high, const char* expected) {
  // Both ends count as inside: an amplitude of 1 passes, 1.01 or NaN does not.
  return std::isfinite(value) && value >= low && value <= high ? "" : expected;
}
}  // namespace

std::string CameraShake::AmplitudeFault(float metres) { return Within(metres, 0.0f, 1.0f, "metres from 0 to 1"); }
std::string CameraShake::DurationFault(float seconds) { return Within(seconds, 0.0f, 2.0f, "seconds from 0 to 2"); }
std::string CameraShake::FrequencyFault(float perSecond) {
  return Within(perSecond, 1.0f, 60.0f, "shakes a second, from 1 to 60");
}

}  // namespace Game::Player
