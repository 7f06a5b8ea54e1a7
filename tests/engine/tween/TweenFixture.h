#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/TweenTimeline.h"

namespace Engine::TweenTests {

/// A runtime with its tween timeline, stepped at 60 frames a second of game time. Tweens made
/// here use a linear ease unless a test asks for another, so expected values read as fractions.
class TweenFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  TweenFixture() { tweens.SetDefaultEase(Ease::Linear); }

  void Frames(int count) { runtime.loop().RunFrames(count, kFrame); }
  /// Runs frames until game time has reached `seconds`.
  void RunUntil(double seconds) {
    for (int guard = 0; Time::Mutable().time + 1e-9 < seconds && guard < 100000; ++guard) runtime.loop().Frame(kFrame);
  }
  Transform& Make(const std::string& name, Vector3 localPosition = Vector3::zero, Transform* parent = nullptr) {
    GameObject& go = GameObject::Create(name);
    if (parent) go.transform().SetParent(parent, false);
    go.transform().SetLocalPosition(localPosition);
    return go.transform();
  }
  /// Appends `what` with the game time at which it happened.
  std::function<void()> Note(std::string what) {
    return [this, what = std::move(what)] { log.emplace_back(what, Time::time()); };
  }

  Runtime runtime;
  TweenTimeline& tweens = runtime.Module<TweenTimeline>();
  std::vector<std::pair<std::string, float>> log;
};

inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace Engine::TweenTests
