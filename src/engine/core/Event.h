#pragma once
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <exception>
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
///
/// Joining and leaving over and over allocates nothing once the lists have grown to size: lists
/// replaced earlier are kept and rebuilt into once no raise runs on them any more; a member
/// callback is called through a plain function pointer rather than a wrapped callable, and any
/// other callback is shared between the lists rather than copied (joining one allocates once). A
/// callback left while a raise runs on its list is released with a later rebuild (or the
/// event), not at the raise's end.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : list_(std::make_shared<List>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  EventId Join(Handler handler) {
    return Add(Entry{NextId(), nullptr, {}, false, nullptr, std::make_shared<const Handler>(std::move(handler))});
  }

  /// Joins a member function; the pair (object, function) can later leave by value.
  template <typename T>
  EventId Join(T* object, void (T::*method)(Args...)) {
    return Add(Entry{NextId(), object, KeyOf(method), true, &CallMember<T>, nullptr});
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
    Replace([object](const List& old, List& next) {
      Reserve(next, old.size());
      for (const Entry& e : old)
        if (e.owner != object) next.push_back(e);
    });
  }

  void Clear() {
    Replace([](const List&, List&) {});
  }

  /// Raises every callback of the list as it stands now, in joining order.
  void Invoke(Args... args) const {
    std::shared_ptr<const List> snapshot = list_.load(std::memory_order_acquire);
    for (const Entry& e : *snapshot) {
      if (e.member)
        e.member(e, args...);
      else
        (*e.handler)(args...);
    }
  }
  void operator()(Args... args) const { Invoke(args...); }

  /// Like Invoke, but an error raised by one callback is handed to `onError` (its text) and the
  /// callbacks after it still run: for lists whose later callbacks must not depend on the earlier
  /// ones (an outside network's notifications, each joined by a different show).
  template <typename OnError>
  void InvokeEach(OnError&& onError, Args... args) const {
    std::shared_ptr<const List> snapshot = list_.load(std::memory_order_acquire);
    for (const Entry& e : *snapshot) {
      try {
        if (e.member)
          e.member(e, args...);
        else
          (*e.handler)(args...);
      } catch (const std::exception& error) {
        onError(error.what());
      } catch (...) {
        onError("unknown error");
      }
    }
  }

  std::size_t Count() const { return list_.load(std::memory_order_acquire)->size(); }

 private:
  using Key = std::array<unsigned char, 2 * sizeof(void*)>;
  struct Entry {
    EventId id;
    const void* owner;
    Key key;
    bool hasKey;
    void (*member)(const Entry&, Args...);    // a member callback: calls owner's method `key`
    std::shared_ptr<const Handler> handler;  // any other callback
  };
  using List = std::vector<Entry>;

  template <typename M>
  static Key KeyOf(M method) {
    static_assert(sizeof(M) <= sizeof(Key));
    Key k{};
    std::memcpy(k.data(), &method, sizeof(M));
    return k;
  }

  template <typename T>
  static void CallMember(const Entry& e, Args... args) {
    void (T::*method)(Args...);
    std::memcpy(&method, e.key.data(), sizeof method);
    (static_cast<T*>(const_cast<void*>(e.owner))->*method)(args...);
  }

  static EventId NextId() {
    static std::atomic<EventId> counter{0};
    return ++counter;
  }

  EventId Add(Entry entry) {
    EventId id = entry.id;
    Replace([&entry](const List& old, List& next) {
      Reserve(next, old.size() + 1);
      next.assign(old.begin(), old.end());
      next.push_back(entry);
    });
    return id;
  }

  template <typename Match>
  void Remove(Match match) {
    Replace([&match](const List& old, List& next) {
      Reserve(next, old.size());
      next.assign(old.begin(), old.end());
      auto it = std::find_if(next.rbegin(), next.rend(), match);
      if (it != next.rend()) next.erase(std::next(it).base());
    });
  }

  // `build` fills an empty list from the current one.
  template <typename Build>
  void Replace(Build build) {
    std::shared_ptr<List> next = TakeSpare();
    std::shared_ptr<const List> old = list_.load(std::memory_order_acquire);
    for (;;) {
      next->clear();
      build(*old, *next);
      if (list_.compare_exchange_weak(old, next, std::memory_order_acq_rel)) break;
    }
    Retire(std::const_pointer_cast<List>(std::move(old)));
  }

  // Grows as push_back would, rather than to the exact size a copy asks for.
  static void Reserve(List& list, std::size_t size) {
    if (list.capacity() < size) list.reserve(std::max(size, 2 * list.capacity()));
  }

  // A kept list no raise runs on any more, else a new one. Only the current list and the kept
  // ones are reachable from here, so a kept list held by no one else stays unheld.
  std::shared_ptr<List> TakeSpare() {
    for (auto& slot : spares_) {
      std::shared_ptr<List> spare = slot.exchange(nullptr, std::memory_order_acq_rel);
      if (!spare) continue;
      if (spare.use_count() == 1) {
        std::atomic_thread_fence(std::memory_order_acquire);  // the last raise on it has ended
        return spare;
      }
      slot.store(std::move(spare), std::memory_order_release);  // still raised: kept for later
    }
    return std::make_shared<List>();
  }

  // Keeps the list just replaced for a later rebuild; unless a raise runs on it, what it alone
  // still holds (a callback that left) is released now. With both slots taken, a list a raise
  // still holds makes way (the raise frees it); losing a kept list costs only a later allocation.
  void Retire(std::shared_ptr<List> old) {
    if (old.use_count() == 1) {
      std::atomic_thread_fence(std::memory_order_acquire);
      old->clear();
    }
    for (auto& slot : spares_) {
      std::shared_ptr<List> empty;
      if (slot.compare_exchange_strong(empty, old, std::memory_order_acq_rel)) return;
    }
    for (auto& slot : spares_) {
      std::shared_ptr<List> kept = slot.load(std::memory_order_acquire);
      if (kept && kept.use_count() > 2 && slot.compare_exchange_strong(kept, old, std::memory_order_acq_rel)) return;
    }
    spares_[0].store(std::move(old), std::memory_order_release);
  }

  std::atomic<std::shared_ptr<const List>> list_;
  // Lists replaced earlier: two, so that a list can be rebuilt twice during one raise of it.
  std::atomic<std::shared_ptr<List>> spares_[2];
};

}  // namespace Engine
