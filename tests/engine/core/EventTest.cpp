#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/Event.h"

using Engine::Event;

namespace {
struct Listener {
  std::vector<int> seen;
  void OnValue(int v) { seen.push_back(v); }
};
}  // namespace

TEST(Event, RaisesInJoiningOrderAndLeavesOneMatchingEntry) {
  Event<int> e;
  std::vector<int> order;
  Listener l;
  e.Join([&](int v) { order.push_back(v * 10); });
  e.Join(&l, &Listener::OnValue);
  e.Join(&l, &Listener::OnValue);
  e.Invoke(1);
  EXPECT_EQ(order, std::vector<int>{10});
  EXPECT_EQ(l.seen, (std::vector<int>{1, 1}));
  e.Leave(&l, &Listener::OnValue);  // one of the two leaves
  e.Invoke(2);
  EXPECT_EQ(l.seen, (std::vector<int>{1, 1, 2}));
  EXPECT_EQ(e.Count(), 2u);
}

TEST(Event, LeaveByIdAndJoinDuringRaiseAffectOnlyLaterRaises) {
  Event<> e;
  int calls = 0;
  Engine::EventId id = e.Join([&] { ++calls; });
  e.Join([&] { e.Join([&] { calls += 100; }); });
  e.Invoke();  // the entry joined inside the raise waits for the next raise
  EXPECT_EQ(calls, 1);
  e.Leave(id);
  e.Invoke();
  EXPECT_EQ(calls, 101);
}

TEST(Event, JoinFromAWorkerWhileTheFrameThreadRaisesLosesNothing) {
  Event<> e;
  std::atomic<int> raised{0};
  std::atomic<bool> done{false};
  constexpr int kJoins = 2000;
  std::thread worker([&] {
    for (int i = 0; i < kJoins; ++i) e.Join([&] { raised.fetch_add(1, std::memory_order_relaxed); });
    done = true;
  });
  while (!done) e.Invoke();  // raising while the list keeps changing under it
  worker.join();
  EXPECT_EQ(e.Count(), static_cast<std::size_t>(kJoins));
  raised = 0;
  e.Invoke();
  EXPECT_EQ(raised.load(), kJoins);
}
