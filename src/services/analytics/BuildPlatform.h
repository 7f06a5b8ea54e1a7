#pragma once

namespace Analytics {

/// Which phone platform this build stands for, where a service wants a key per platform. The
/// desktop build stands for the Android one.
struct BuildPlatform {
  static constexpr bool IsIos() { return false; }
  /// The engine's debug-build flag.
  static constexpr bool IsDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
  }
};

}  // namespace Analytics
