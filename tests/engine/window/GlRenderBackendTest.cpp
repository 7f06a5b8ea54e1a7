// The shader text the GL back end compiles, without a context.
#include <gtest/gtest.h>

#include <string>

#include "engine/window/GlRenderBackend.h"

using Engine::GlApi;
using Engine::GlRenderBackend;

TEST(GlRenderBackend, StagesStartWithTheContextsVersionLineThenTheDefines) {
  std::string core = GlRenderBackend::StageSource(GlApi::Core33, "void main() {}", true, {"LUT"});
  // Searching backwards from position 0 can match only at the very start. GLSL lets nothing but
  // white space and comments precede #version, so the defines must follow it.
  EXPECT_EQ(core.rfind("#version 330 core\n", 0), 0u);
  EXPECT_NE(core.find("#define VERTEX 1\n#define LUT 1\n"), std::string::npos);
  std::string es = GlRenderBackend::StageSource(GlApi::Es30, "void main() {}", false, {});
  EXPECT_EQ(es.rfind("#version 300 es\n", 0), 0u);
  // A GLSL ES fragment stage has no default precision for floats.
  EXPECT_NE(es.find("precision highp float;"), std::string::npos);
  EXPECT_NE(es.find("#define FRAGMENT 1\n"), std::string::npos);
  EXPECT_EQ(es.find("VERTEX"), std::string::npos);
}
