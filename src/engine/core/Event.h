#pragma once
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// Identifies one joined callback; pass it to Leave.
using EventId = std::uint64_t;

/// An observer list: callbacks raised synchronously in the order they joined.
///
/// The list is immutable once built. Join and Leave build a new list and swap it in with an
/// atomic compare-and-swap, so a join from a worker thread (the delayed-call helper) never
/// disturbs a list the frame thread is raising; a raise works on the list as it was when the
/// raise began. Leaving removes one matching entry (the last one joined, as the game expects of
/// a member callback joined twice).
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : list_(std::make_shared<const List>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  EventId Join(Handler handler) { return Add(Entry{NextId(), nullptr, {}, false, std::move(handler)}); }

  /// Joins a member function; the pair (object, function) can later leave by value.
  template <typename T>
  EventId Join(T* object, void (T::*method)(Args...)) {
    Entry e{NextId(), object, KeyOf(method), true, [object, method](Args... a) { (object->*method)(a...); }};
    return Add(std::move(e));
  }

  void Leave(EventId id) {
    Remove([id](const Entry& e) { return e.id == id; });
  }

  template <typename T>
  void Leave(T* object, void (T::*method)(Args...)) {
    auto key = KeyOf(method);
    Remove([&](const Entry& e) { return e.hasKey && e.owner == object && e.key == key; });
  }

  /// Removes every callback joined with `object` as its owner.
  void LeaveAll(const void* object) {
    Replace([object](const List& old) {
      List next;
      for (const Entry& e : old)
        if (e.owner != object) next.push_back(e);
      return next;
    });
  }

  void Clear() {
    Replace([](const List&) { return List{}; });
  }

  /// Raises every callback of the list as it stands now, in joining order.
  void Invoke(Args... args) const {
    std::shared_ptr<const List> snapshot = list_.load(std::memory_order_acquire);
    for (const Entry& e : *snapshot) e.handler(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }

  std::size_t Count() const { return list_.load(std::memory_order_acquire)->size(); }

 private:
  using Key = std::array<unsigned char, 2 * sizeof(void*)>;
  struct Entry {
    EventId id;
    const void* owner;
    Key key;
    bool hasKey;
    Handler handler;
  };
  using List = std::vector<Entry>;

  template <typename M>
  static Key KeyOf(M method) {
    static_assert(sizeof(M) <= sizeof(Key));
    Key k{};
    std::memcpy(k.data(), &method, sizeof(M));
    return k;
  }

  static EventId NextId() {
    static std::atomic<EventId> counter{0};
    return ++counter;
  }

  EventId Add(Entry entry) {
    EventId id = entry.id;
    Replace([&entry](const List& old) {
      List next = old;
      next.push_back(entry);
      return next;
    });
    return id;
  }

  template <typename Match>
  void Remove(Match match) {
    Replace([&match](const List& old) {
      List next = old;
      auto it = std::find_if(next.rbegin(), next.rend(), match);
      if (it != next.rend()) next.erase(std::next(it).base());
      return next;
    });
  }

  template <typename Build>
  void Replace(Build build) {
    std::shared_ptr<const List> old = list_.load(std::memory_order_acquire);
    for (;;) {
      auto next = std::make_shared<const List>(build(*old));
      if (list_.compare_exchange_weak(old, next, std::memory_order_acq_rel)) return;
    }
  }

  std::atomic<std::shared_ptr<const List>> list_;
};

}  // namespace Engine
