// The loading bar: animated fills, and the one signal that the bar is full.
#include <gtest/gtest.h>

#include "app/scenes/LoadingBarWidget.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Slider.h"

using Core::Scenes::LoadingBarWidget;

namespace {

// A bar on a slider, filling in half a second; time runs in frames of 1/100 s.
struct LoadingBarTest : ::testing::Test {
  LoadingBarTest() {
    Engine::GameObject& object = Engine::GameObject::Create("Bar");
    slider = &object.AddComponent<Engine::Ui::Slider>();
    bar = &object.AddComponent<LoadingBarWidget>();
    bar->slider = slider;
    bar->fillingAnimationDuration = 0.5f;
    bar->OnProgressBarFilled.Join([this] { ++filled; });
  }
  // Runs frames for `seconds` of game time from now.
  void Run(double seconds) { runtime.loop().RunFrames(static_cast<int>(seconds * 100.0 + 0.5), 0.01); }

  Engine::Runtime runtime;
  Engine::Ui::Slider* slider = nullptr;
  LoadingBarWidget* bar = nullptr;
  int filled = 0;
};

}  // namespace

TEST_F(LoadingBarTest, OnlyAnAnimationToOneOrMoreSaysTheBarIsFull) {
  bar->UpdateProgress(0.9f);
  Run(0.25);
  EXPECT_NEAR(slider->value(), 0.9f * 0.125f, 0.01f);  // cubic ease-in: slow at first
  Run(0.35);
  EXPECT_FLOAT_EQ(slider->value(), 0.9f);
  EXPECT_EQ(filled, 0);  // 0.9 completes silently

  bar->UpdateProgress(1.0f);
  Run(0.45);
  EXPECT_EQ(filled, 0);
  Run(0.1);
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  EXPECT_EQ(filled, 1);

  bar->UpdateProgress(1.5f);  // beyond full: the slider stays at its end, the signal comes again
  Run(0.6);
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  EXPECT_EQ(filled, 2);
}

TEST_F(LoadingBarTest, ASecondUpdateReplacesTheRunningOneAndGoesOnFromWhereTheBarIs) {
  bar->UpdateProgress(1.0f);
  Run(0.25);
  const float reached = slider->value();
  EXPECT_NEAR(reached, 0.125f, 0.01f);

  bar->UpdateProgress(0.5f);
  Run(0.01);
  EXPECT_NEAR(slider->value(), reached, 0.001f);  // no jump back to 0 or ahead to 1
  Run(0.24);
  EXPECT_NEAR(slider->value(), reached + (0.5f - reached) * 0.125f, 0.01f);
  Run(2.0);
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  EXPECT_EQ(filled, 0);  // the animation to 1 never finished
}
