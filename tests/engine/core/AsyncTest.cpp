#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "engine/core/Async.h"
#include "engine/core/RuntimeContext.h"

using namespace Engine;

namespace {
Async<int> AddLater(Async<int> a, Async<int> b) {
  int x = co_await a;
  int y = co_await b;
  co_return x + y;
}
Async<void> FailAfter(Async<void> wait) {
  co_await wait;
  throw Error("the network said no");
}
}  // namespace

// Each test has its own runtime context, whose dispatcher is the frame thread's.
class AsyncTest : public ::testing::Test {
 protected:
  RuntimeContext runtime;
};

TEST_F(AsyncTest, ContinuationsResumeOnTheFrameThreadWhenDrained) {
  AsyncSource<int> source;
  int seen = 0;
  source.operation().Then([&](const Async<int>& op) { seen = op.Result(); });
  std::thread([&] { source.Complete(7); }).join();
  EXPECT_EQ(seen, 0);  // not yet: waits for the frame thread
  Dispatcher::Main().Drain();
  EXPECT_EQ(seen, 7);
}

TEST_F(AsyncTest, CoroutinesAwaitOperationsAndReturnTheirResult) {
  AsyncSource<int> a, b;
  Async<int> sum = AddLater(a.operation(), b.operation());
  a.Complete(2);
  Dispatcher::Main().Drain();
  EXPECT_FALSE(sum.IsDone());
  b.Complete(3);
  Dispatcher::Main().Drain();
  ASSERT_TRUE(sum.IsDone());
  EXPECT_EQ(sum.Result(), 5);
}

TEST_F(AsyncTest, AnErrorInsideACoroutineFailsItsOperation) {
  AsyncSource<void> wait;
  Async<void> op = FailAfter(wait.operation());
  wait.Complete();
  Dispatcher::Main().Drain();
  ASSERT_TRUE(op.IsFailed());
  EXPECT_EQ(op.ErrorText(), "the network said no");
  EXPECT_THROW(op.Result(), Error);
}

TEST_F(AsyncTest, AFailureNobodyObservedIsLogged) {
  LogCapture log;
  { Async<void>::Failed("lost on the way"); }
  EXPECT_TRUE(log.Contains(LogLevel::Error, "lost on the way"));
}

TEST_F(AsyncTest, AnOperationThatNeverFinishesIsFreedWithItsLastHandleAndWhatWaitsForIt) {
  auto waiter = std::make_shared<int>(0);
  std::weak_ptr<int> watched = waiter;
  {
    AsyncSource<void> source;
    source.operation().Then([waiter](const Async<void>&) { ++*waiter; });
    waiter.reset();
  }  // the loading flow of a run that quits before its scenes are in: nobody completes it
  EXPECT_TRUE(watched.expired());

  // One that finishes still hands its continuation a live operation after the source is gone.
  int seen = 0;
  {
    AsyncSource<int> source;
    source.operation().Then([&](const Async<int>& op) { seen = op.Result(); });
    source.Complete(3);
  }
  Dispatcher::Main().Drain();
  EXPECT_EQ(seen, 3);
}
