#pragma once

namespace App {

/// SIGINT, SIGTERM, SIGHUP and SIGQUIT as a request to end the run: the handler only notes the
/// first signal's number, and the frame loop asks Received() between frames and ends the run
/// through the normal shutdown (the save, the report). Later signals are absorbed, so a second one
/// during the shutdown save cannot cut a file short. The program exits with 128 + the number.
class StopSignals {
 public:
  /// Puts the handlers in place (before a window library could put its own). Once, early.
  static void Install();
  /// The first signal received, 0 while none came.
  static int Received();
};

}  // namespace App
