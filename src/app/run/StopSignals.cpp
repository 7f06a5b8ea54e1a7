#include "app/run/StopSignals.h"

#include <signal.h>

#include <csignal>

namespace App {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

volatile std::sig_atomic_t received = 0;

// Async-signal-safe: one store. The four signals are blocked while it runs, so it never races
// with itself.
void Note(int signal) {
  if (received == 0) received = signal;
}

}  // namespace

void StopSignals::Install() {
  struct sigaction action {};
  action.sa_handler = Note;
  sigemptyset(&action.sa_mask);
  for (int signal : kSignals) sigaddset(&action.sa_mask, signal);
  action.sa_flags = SA_RESTART;  // a write in progress goes on rather than failing with EINTR
  for (int signal : kSignals) sigaction(signal, &action, nullptr);
}

int StopSignals::Received() { return received; }

}  // namespace App
