#pragma once
// For tests whose frame thread talks to a server on 127.0.0.1: the requests run in real time off
// the frame thread, so a test waits for them before it looks.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Dispatcher.h"
#include "engine/core/RuntimeContext.h"
#include "engine/net/HttpClient.h"

namespace TestSupport {

/// Waits in real time for `http`'s requests in flight, running what comes back on this frame
/// thread (`runtime`'s dispatcher), until nothing is in flight or waiting to run; after 20 s the
/// test fails and it returns.
inline void SettleRequests(const Engine::HttpClient& http, Engine::RuntimeContext& runtime) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (http.InFlight() > 0 || runtime.dispatcher().Pending() > 0) {
    runtime.dispatcher().Drain();
    if (std::chrono::steady_clock::now() > until) {
      ADD_FAILURE() << "requests still in flight after 20 s";
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace TestSupport
