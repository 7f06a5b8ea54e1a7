// Linked into every test program: before main, the software GL driver is told to run without
// worker threads and without its shader-cache thread. The leak checker's stop-the-world pass at
// exit crashes ("Tracer caught signal 11") on the threads the driver leaves behind, and the
// window tests' child programs inherit the setting. A value already set by the caller stays.
#include <cstdlib>

namespace {

[[maybe_unused]] const bool kSoftwareGlSettled = [] {
  setenv("LP_NUM_THREADS", "0", 0);
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
  return true;
}();

}  // namespace
