/*
 * Sends a failed assertion to one process-wide handler, or to the error log when none is set, and
 * aborts if control comes back. AssertCapture installs a handler that records and throws, then
 * restores the previous one, so nested captures must end in reverse order.
 */
#include "engine/core/Assert.h"

#include <cstdlib>
#include <mutex>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

// A function-local static is built on first use, so assertions during static initialisation find
// it ready.
std::mutex& HandlerMutex() {
  static std::mutex m;
  return m;
}

AssertHandler& CurrentHandler() {
  static AssertHandler handler;
  return handler;
}

std::string Describe(const AssertFailure& f) {
  return std::string(f.file) + ":" + std::to_string(f.line) + ": " + std::string(f.message) + " (" +
         std::string(f.condition) + " does not hold)";
}

}  // namespace

AssertHandler SetAssertHandler(AssertHandler handler) {
  std::lock_guard lock(HandlerMutex());
  AssertHandler previous = std::move(CurrentHandler());
  CurrentHandler() = std::move(handler);
  return previous;
}

void AssertFailed(const char* condition, const char* message, const char* file, int line) {
  const AssertFailure failure{condition, message, file, line};
  AssertHandler handler;
  {
    std::lock_guard lock(HandlerMutex());
    handler = CurrentHandler();  // a copy: the handler may throw, or replace itself
  }
  if (handler) {
    // Runs with the mutex released; it is not recursive, so a handler calling SetAssertHandler
    // would otherwise deadlock.
    handler(failure);
  } else {
    Log::Error("assert", Describe(failure));
  }
  std::abort();
}

struct AssertCapture::State {
  mutable std::mutex mutex;
  std::vector<std::string> messages;
};

AssertCapture::AssertCapture() : state_(std::make_shared<State>()) {
  // The handler shares the state, so a copy still running on another thread outlives the capture
  // safely.
  auto state = state_;
  previous_ = SetAssertHandler([state](const AssertFailure& f) {
    {
      std::lock_guard lock(state->mutex);
      state->messages.emplace_back(f.message);
    }
    throw Error(std::string(f.message));
  });
}

AssertCapture::~AssertCapture() { SetAssertHandler(std::move(previous_)); }

std::vector<std::string> AssertCapture::Messages() const {
  std::lock_guard lock(state_->mutex);
  return state_->messages;
}

}  // namespace Engine
