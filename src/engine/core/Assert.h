#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// Checks an invariant that only a programming fault can break (a call at the wrong moment, a
/// missing set-up step), in every build. `message` says what the caller probably did wrong,
/// e.g. STICKSTRIDE_ASSERT(!stepping_, "PhysicsWorld::Step was called during a physics step: ...").
/// Bad data and failing services are not asserted: they are logged and answered with a default.
#define STICKSTRIDE_ASSERT(condition, message) \
  (static_cast<bool>(condition) ? void(0) : ::Engine::AssertFailed(#condition, message, __FILE__, __LINE__))

namespace Engine {

/// A broken invariant as the assert handler sees it.
struct AssertFailure {
  std::string_view condition;  // its source text
  std::string_view message;    // what the caller probably did wrong
  std::string_view file;       // where it failed (std::source_location is not there for clang 14)
  int line;
};

/// Called on a failed assertion, on the thread that failed it. It must not return: the default
/// logs the failure at error level (tag "assert") and aborts; a test's handler may throw. When a
/// handler returns all the same, the program aborts.
using AssertHandler = std::function<void(const AssertFailure&)>;

/// Replaces the handler and returns the previous one; an empty handler restores the default.
AssertHandler SetAssertHandler(AssertHandler handler);

/// What STICKSTRIDE_ASSERT calls when its condition is false.
[[noreturn]] void AssertFailed(const char* condition, const char* message, const char* file, int line);

/// While it lives, failed assertions are recorded and thrown as an Engine::Error carrying their
/// message, so the code under test unwinds as from any error (tests).
class AssertCapture {
 public:
  AssertCapture();
  ~AssertCapture();
  AssertCapture(const AssertCapture&) = delete;
  AssertCapture& operator=(const AssertCapture&) = delete;

  /// The messages of the assertions that failed, in order.
  std::vector<std::string> Messages() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
  AssertHandler previous_;
};

}  // namespace Engine
