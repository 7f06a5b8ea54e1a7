#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/RuntimeContext.h"

namespace Engine {

template <typename T>
class Async;

namespace detail {

template <typename T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <typename T>
struct AsyncState {
  std::mutex mutex;
  bool done = false;
  bool observed = false;
  std::optional<Stored<T>> value;
  std::exception_ptr error;
  // Each continuation goes to the dispatcher of the runtime that joined it. A continuation is
  // handed the state when it runs instead of holding it, so an operation that never finishes is
  // freed with its last handle rather than kept alive by what waits for it.
  using Continuation = std::function<void(const std::shared_ptr<AsyncState>&)>;
  std::vector<std::pair<std::weak_ptr<Dispatcher>, Continuation>> continuations;

  ~AsyncState() {
    // A failure nobody looked at would vanish silently; say it happened.
    if (error && !observed) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        Log::Error("async", std::string("Unobserved asynchronous error: ") + e.what());
      } catch (...) {
        Log::Error("async", "Unobserved asynchronous error");
      }
    }
  }

  static void Finish(const std::shared_ptr<AsyncState>& state) {
    std::vector<std::pair<std::weak_ptr<Dispatcher>, Continuation>> run;
    {
      std::lock_guard lock(state->mutex);
      run.swap(state->continuations);
    }
    // Continuations always resume on the frame thread; a runtime that is gone runs none.
    for (auto& [dispatcher, c] : run)
      if (auto alive = dispatcher.lock()) alive->Post([state, c = std::move(c)] { c(state); });
  }
};

}  // namespace detail

/// The completing side of an asynchronous operation. Complete or Fail once, from any thread.
template <typename T>
class AsyncSource {
 public:
  AsyncSource() : state_(std::make_shared<detail::AsyncState<T>>()) {}

  Async<T> operation() const { return Async<T>(state_); }

  template <typename... V>
  void Complete(V&&... v) {
    {
      std::lock_guard lock(state_->mutex);
      if (state_->done) return;
      state_->value.emplace(std::forward<V>(v)...);
      state_->done = true;
    }
    detail::AsyncState<T>::Finish(state_);
  }

  void Fail(std::exception_ptr error) {
    {
      std::lock_guard lock(state_->mutex);
      if (state_->done) return;
      state_->error = std::move(error);
      state_->done = true;
    }
    detail::AsyncState<T>::Finish(state_);
  }
  void Fail(const std::string& text) { Fail(std::make_exception_ptr(Error(text))); }

 private:
  std::shared_ptr<detail::AsyncState<T>> state_;
};

namespace detail {
template <typename T>
struct AsyncPromiseBase {
  AsyncSource<T> source;
  template <typename V>
  void return_value(V&& v) { source.Complete(std::forward<V>(v)); }
};
template <>
struct AsyncPromiseBase<void> {
  AsyncSource<void> source;
  void return_void() { source.Complete(); }
};
}  // namespace detail

/// A small asynchronous operation (a scene load, an ad show, a fetch, a wait). Continuations
/// joined with Then, and coroutines suspended on it with co_await, resume on the frame thread
/// through the dispatcher of the runtime that was current when they joined. A function
/// returning Async<T> may itself be a coroutine.
template <typename T = void>
class Async {
 public:
  Async() = default;
  explicit Async(std::shared_ptr<detail::AsyncState<T>> s) : state_(std::move(s)) {}

  static Async Completed()
    requires std::is_void_v<T>
  {
    AsyncSource<void> s;
    s.Complete();
    return s.operation();
  }
  static Async FromResult(detail::Stored<T> v)
    requires(!std::is_void_v<T>)
  {
    AsyncSource<T> s;
    s.Complete(std::move(v));
    return s.operation();
  }
  static Async Failed(const std::string& text) {
    AsyncSource<T> s;
    s.Fail(text);
    return s.operation();
  }

  bool valid() const { return state_ != nullptr; }
  bool IsDone() const {
    std::lock_guard lock(state_->mutex);
    return state_->done;
  }
  bool IsFailed() const {
    std::lock_guard lock(state_->mutex);
    return state_->done && state_->error;
  }
  /// The error's text, or empty.
  std::string ErrorText() const {
    std::exception_ptr e;
    {
      std::lock_guard lock(state_->mutex);
      state_->observed = true;
      e = state_->error;
    }
    if (!e) return {};
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      return ex.what();
    } catch (...) {
      return "unknown error";
    }
  }
  /// The value; rethrows the operation's error. Only once done.
  decltype(auto) Result() const {
    std::lock_guard lock(state_->mutex);
    state_->observed = true;
    if (!state_->done) throw Error("Async result read before the operation finished");
    if (state_->error) std::rethrow_exception(state_->error);
    if constexpr (!std::is_void_v<T>) return static_cast<const T&>(*state_->value);
  }

  /// Runs `next(*this)` on the frame thread of the current runtime once the operation finishes.
  void Then(std::function<void(const Async&)> next) const {
    RuntimeContext& context = RuntimeContext::Current();
    auto run = [next = std::move(next)](const std::shared_ptr<detail::AsyncState<T>>& state) {
      {
        std::lock_guard lock(state->mutex);
        state->observed = true;
      }
      next(Async(state));
    };
    bool done;
    {
      std::lock_guard lock(state_->mutex);
      done = state_->done;
      if (!done) state_->continuations.emplace_back(context.dispatcherHandle(), run);
    }
    if (done) context.dispatcher().Post([state = state_, run] { run(state); });
  }

  // Coroutine support: Async<T> as a return type and as an awaitable.
  struct promise_type : detail::AsyncPromiseBase<T> {
    Async get_return_object() { return this->source.operation(); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { this->source.Fail(std::current_exception()); }
  };

  bool await_ready() const { return IsDone(); }
  void await_suspend(std::coroutine_handle<> h) const {
    Then([h](const Async&) { h.resume(); });
  }
  decltype(auto) await_resume() const { return Result(); }

 private:
  std::shared_ptr<detail::AsyncState<T>> state_;
};

}  // namespace Engine
