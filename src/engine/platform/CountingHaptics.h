/*
 * Keeps a growing history of played patterns that callers can count or read back.
 */
#pragma once
#include <vector>

#include "engine/platform/IHaptics.h"

namespace Engine {

/// Test haptics: records every pulse, in order.
class CountingHaptics final : public IHaptics {
 public:
  void Play(HapticTypes type) override { pulses_.push_back(type); }

  int Count() const { return static_cast<int>(pulses_.size()); }
  int Count(HapticTypes type) const;
  // The reference shows later pulses and empties on Reset; copy it to keep a snapshot.
  const std::vector<HapticTypes>& Pulses() const { return pulses_; }
  void Reset() { pulses_.clear(); }

 private:
  std::vector<HapticTypes> pulses_;
};

}  // namespace Engine
