#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/TimeState.h"

namespace Engine {

class DelayScheduler;
class Dispatcher;

namespace detail {
std::size_t NextContextSlot();
/// A small number per state type, handed out on first use: the index of its slot in every
/// context, so that finding a state is an array read rather than a search.
template <typename T>
std::size_t ContextSlot() {
  static const std::size_t slot = NextContextSlot();
  return slot;
}
}  // namespace detail

/// Everything one engine instance keeps below the scene layer: game time, the real-time clock,
/// the frame thread's dispatcher, the delayed-call worker, and one slot per kind of state that
/// an engine or game module keeps for the instance (input, screen, back ends, timelines...).
///
/// The scene's Runtime owns one. A context is current on a thread from its construction, or
/// while a Scope holds it; the engine's static facades (Time, Input, Screen, Haptics...) read
/// the current one. Several may live at once; the frame loop makes its own current for each
/// frame. Frame thread only: the DelayTask worker never reads or writes a context.
class RuntimeContext {
 public:
  RuntimeContext();
  ~RuntimeContext();
  RuntimeContext(const RuntimeContext&) = delete;
  RuntimeContext& operator=(const RuntimeContext&) = delete;

  /// The context current on this thread; throws an Error saying what to do when there is none.
  static RuntimeContext& Current() {
    if (!current_) NoCurrent();
    return *current_;
  }
  static RuntimeContext* TryCurrent() { return current_; }

  /// Makes a context current on this thread while it lives, then puts back the one before.
  class Scope {
   public:
    explicit Scope(RuntimeContext& context) : previous_(current_) { current_ = &context; }
    ~Scope() { current_ = previous_; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    RuntimeContext* previous_;
  };
  /// Makes this context current on this thread until another is made current.
  void MakeCurrent() { current_ = this; }
  bool IsCurrent() const { return current_ == this; }

  /// Written by the frame loop and the scene manager; read through Time.
  TimeState& time() { return time_; }

  /// The clock behind real time: unscaled time, realtimeSinceStartup and delayed calls.
  Clock& realClock() const { return *realClock_; }
  /// Installs the real-time clock (a simulated one for headless runs and tests).
  void SetRealClock(std::shared_ptr<Clock> clock);

  Dispatcher& dispatcher() { return *dispatcher_; }
  /// For operations that complete on another thread: posts nothing once this context is gone.
  std::weak_ptr<Dispatcher> dispatcherHandle() const { return dispatcher_; }

  /// The worker behind DelayTask, started on first use and bound to realClock().
  DelayScheduler& delays();
  DelayScheduler* FindDelays() const { return delays_.get(); }
  /// Stops the worker and drops what it still had to run (the owner's teardown).
  void StopDelays();

  /// This context's state of type T, made with `make()` (a shared_ptr<T>) on first use.
  template <typename T, typename Make>
  T& GetOrMake(Make&& make) {
    std::size_t slot = detail::ContextSlot<T>();
    if (slot < slots_.size() && slots_[slot]) return *static_cast<T*>(slots_[slot].get());
    std::shared_ptr<T> made = make();
    T& ref = *made;
    Store(slot, std::move(made));
    return ref;
  }
  /// This context's state of type T, default-made on first use.
  template <typename T>
  T& Get() {
    return GetOrMake<T>([] { return std::make_shared<T>(); });
  }
  template <typename T>
  T* Find() const {
    std::size_t slot = detail::ContextSlot<T>();
    return slot < slots_.size() ? static_cast<T*>(slots_[slot].get()) : nullptr;
  }
  /// Destroys the states, the newest first (a state made while this runs is destroyed too).
  void DestroyStates();

  /// The object that owns this context (the scene's Runtime), for the layers above to find.
  void* owner() const { return owner_; }
  void SetOwner(void* owner) { owner_ = owner; }

 private:
  [[noreturn]] static void NoCurrent();
  void Store(std::size_t slot, std::shared_ptr<void> state);

  // constinit: no per-thread initialiser, so reading it is one thread-pointer load, not a call.
  static inline constinit thread_local RuntimeContext* current_ = nullptr;

  TimeState time_;
  std::shared_ptr<Clock> realClock_;
  std::shared_ptr<Dispatcher> dispatcher_;
  std::unique_ptr<DelayScheduler> delays_;
  std::vector<std::shared_ptr<void>> slots_;
  std::vector<std::size_t> order_;  // slots in the order their states were made
  void* owner_ = nullptr;
};

}  // namespace Engine
