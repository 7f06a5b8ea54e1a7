#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "ChildProcess.h"

namespace E2e {

// The game as the test follows it: its report file, which the window program rewrites whole as
// it plays, read until what the test waits for is in it.
class RunWatch {
 public:
  RunWatch(E2e::ChildProcess& game, std::filesystem::path report, std::filesystem::path log)
      : game_(game), report_(std::move(report)), log_(std::move(log)) {}

  // The report as it stands (null while there is none yet).
  nlohmann::json Report() const {
    nlohmann::json report = nlohmann::json::parse(ReadAll(report_), nullptr, false);
    return report.is_object() ? report : nlohmann::json();
  }
  nlohmann::json Events() const {
    const nlohmann::json report = Report();
    return report.is_object() ? report["events"] : nlohmann::json::array();
  }

  // Polls until `done` holds for the report; false (with the reason added to the test's
  // failures) when the program ended or `deadline` passed first.
  bool WaitUntil(const std::string& what, const std::function<bool(const nlohmann::json&)>& done,
                 std::chrono::milliseconds deadline) {
    const auto until = std::chrono::steady_clock::now() + deadline;
    while (std::chrono::steady_clock::now() < until) {
      const nlohmann::json report = Report();
      if (report.is_object() && done(report)) return true;
      if (!game_.Running()) {
        ADD_FAILURE() << "the program ended while the test waited for " << what << ":\n" << ReadAll(log_);
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ADD_FAILURE() << "no " << what << " within " << deadline.count() << " ms; the report:\n" << Report().dump(1);
    return false;
  }

  // Waits for an event whose value satisfies `value` after the first `after` events.
  bool WaitForEvent(const std::string& name, const std::function<bool(const nlohmann::json&)>& value,
                    std::chrono::milliseconds deadline, std::size_t after = 0) {
    return WaitUntil(name + " event", [&](const nlohmann::json& report) {
      const nlohmann::json& events = report["events"];
      for (std::size_t i = after; i < events.size(); ++i)
        if (events[i]["event"] == name && value(events[i]["value"])) return true;
      return false;
    }, deadline);
  }

 private:
  E2e::ChildProcess& game_;
  std::filesystem::path report_;
  std::filesystem::path log_;
};

}  // namespace E2e
