#pragma once
#include <filesystem>
#include <string>

namespace Sample {

/// What the engine sample saw, for the program to print and the test to check.
struct EngineSampleReport {
  long frames = 0;
  int beacons = 0;
  int beats = 0;            // animation events from the beacons' pulse clips
  int ticks = 0;            // container ticks of the metronome
  int delayedCalls = 0;     // tween-timeline delayed calls that ran
  int realTimeCalls = 0;    // real-time calls that reached the frame thread
  int finishedTweens = 0;   // slides that completed
  float travelled = 0.0f;   // how far the first beacon moved
  std::size_t objectsLeft = 0;  // objects in the sample scene after it was torn down
};

/// Loads the sample scene from the assets under `assetsRoot` (its installer, a settings record,
/// two beacon templates with an animator), runs `frames` frames of 1/60 s on a simulated clock,
/// then destroys the beacons and unloads the scene.
EngineSampleReport RunEngineSample(const std::filesystem::path& assetsRoot, int frames = 600);

std::string Describe(const EngineSampleReport& report);

}  // namespace Sample
