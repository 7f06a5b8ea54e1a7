// The container's ticks as observer lists, driven by a context on the frame loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/common/FrameEventsBroadcaster.h"
#include "engine/core/Log.h"
#include "engine/di/Context.h"
#include "engine/scene/Runtime.h"

using QuorlinCommon::Common::FrameEventsBroadcaster;

namespace {

// Frames of exactly one fixed step each, so every frame has one tick of each kind.
constexpr double kFrame = 0.02;

struct FrameEventsTest : ::testing::Test {
  FrameEventsTest() {
    context.GetContainer().BindInterfacesAndSelfTo<FrameEventsBroadcaster>().AsSingle();
    context.Start();  // on the current runtime's loop
  }
  FrameEventsBroadcaster& broadcaster() { return context.GetContainer().Resolve<FrameEventsBroadcaster>(); }

  Engine::Runtime runtime;
  Engine::Di::Context context;
};

}  // namespace

TEST_F(FrameEventsTest, EachListIsRaisedAtItsPlaceInTheFrameAndAtDisposal) {
  std::vector<std::string> heard;
  broadcaster().OnTick.Join([&] { heard.push_back("tick"); });
  broadcaster().OnFixedTick.Join([&] { heard.push_back("fixed"); });
  broadcaster().OnLateTick.Join([&] { heard.push_back("late"); });
  broadcaster().OnDispose.Join([&] { heard.push_back("dispose"); });
  runtime.loop().RunFrames(2, kFrame);
  context.Dispose();
  EXPECT_EQ(heard, (std::vector<std::string>{"tick", "fixed", "late", "tick", "fixed", "late", "dispose"}));
}

TEST_F(FrameEventsTest, WithoutObserversTheListsStayEmptyAndNothingHappens) {
  Engine::LogCapture log;
  runtime.loop().RunFrames(3, kFrame);
  EXPECT_EQ(broadcaster().OnTick.Count(), 0u);  // no do-nothing entry in these lists
  EXPECT_TRUE(log.Lines().empty());
  // An observer that joins later hears only the frames after it joined.
  int ticks = 0;
  broadcaster().OnTick.Join([&] { ++ticks; });
  runtime.loop().RunFrames(2, kFrame);
  EXPECT_EQ(ticks, 2);
  context.Dispose();
  EXPECT_TRUE(log.Lines().empty());
}
