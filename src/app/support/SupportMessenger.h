#pragma once
#include "engine/core/Async.h"

namespace Support {

// A stand-in until the support messenger exists: it logs each request and opens no composer.
/// Composes the support e-mail for the main screen's contact-us button.
class SupportMessenger {
 public:
  /// Logs the request; the operation is already complete.
  Engine::Async<void> StartMessaging();
};

}  // namespace Support
