#pragma once

namespace Analytics {

/// Parameter values kept for debugging; never sent.
struct Values {
  static constexpr const char* DebugValue = "DebugValue";
  static constexpr const char* SecondDebugValue = "SecondDebugValue";
};

}  // namespace Analytics
