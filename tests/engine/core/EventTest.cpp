#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "AllocationCount.h"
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

// The lists a raise runs on are the ones rebuilt into later: a rebuild must never touch a list
// a raise still holds, however often the event changes during it.
TEST(Event, ARaiseRunsOnTheListAsItBeganThroughEveryRebuildDuringIt) {
  Event<> e;
  std::vector<char> calls;
  Engine::EventId b = 0;
  Engine::EventId c = 0;
  e.Join([&] {
    calls.push_back('a');
    e.Leave(b);                                     // one rebuild ...
    c = e.Join([&] { calls.push_back('c'); });      // ... two ...
    e.Leave(c);                                     // ... three, all during the raise
    b = e.Join([&] { calls.push_back('b'); });      // and back as it was, in a new entry
  });
  b = e.Join([&] { calls.push_back('b'); });
  for (int round = 0; round < 4; ++round) {
    calls.clear();
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<char>{'a', 'b'})) << "round " << round;
    EXPECT_EQ(e.Count(), 2u);
  }
}

TEST(Event, ACallbackThatLeftIsReleasedAtOnceWhenNoRaiseHoldsIt) {
  Event<int> e;
  auto token = std::make_shared<int>(7);
  Engine::EventId id = e.Join([token](int) {});
  e.Join([](int) {});
  EXPECT_EQ(token.use_count(), 2);
  e.Leave(id);
  EXPECT_EQ(token.use_count(), 1) << "not kept alive by a list kept for reuse";
  e.Invoke(1);
  e.Join([](int) {});  // the kept lists are rebuilt into without it
  EXPECT_EQ(token.use_count(), 1);
}

namespace {
struct Centring {
  Event<>* list = nullptr;
  void Once() { list->Leave(this, &Centring::Once); }
  void Step() {}
  void Finish() {  // three rebuilds during one raise
    list->Leave(this, &Centring::Step);
    list->Leave(this, &Centring::Step);
    list->Leave(this, &Centring::Finish);
  }
};
}  // namespace

// Join and leave patterns of the game's frames: a member callback joined from outside and
// leaving itself during a raise (the stick's re-centring), several leaving during one raise,
// and members joined and left between raises.
TEST(Event, JoiningAndLeavingOverAndOverAllocatesNothingOnceTheListsHaveGrown) {
  struct Case {
    const char* what;
    std::function<void(Event<>&, Centring&)> cycle;
  };
  const Case cases[] = {
      {"a member leaving itself during a raise",
       [](Event<>& e, Centring& c) {
         e.Join(&c, &Centring::Once);
         e.Invoke();
       }},
      {"three entries leaving during one raise",
       [](Event<>& e, Centring& c) {
         e.Join(&c, &Centring::Step);
         e.Join(&c, &Centring::Step);
         e.Join(&c, &Centring::Finish);
         e.Invoke();
       }},
      {"members joined and left between raises",
       [](Event<>& e, Centring& c) {
         e.Join(&c, &Centring::Step);
         e.Join(&c, &Centring::Step);
         e.Leave(&c, &Centring::Step);
         e.Invoke();
         e.LeaveAll(&c);
       }},
  };
  for (const Case& c : cases) {
    Event<> e;
    Centring centring;
    centring.list = &e;
    e.Join([] {});
    for (int warm = 0; warm < 3; ++warm) c.cycle(e, centring);
    AllocationCount count;
    for (int i = 0; i < 50; ++i) c.cycle(e, centring);
    EXPECT_EQ(count.count(), 0u) << c.what;
    EXPECT_EQ(e.Count(), 1u) << c.what;
  }
}
