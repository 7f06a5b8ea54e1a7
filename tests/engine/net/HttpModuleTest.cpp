// The HTTP module is loaded from a path to a file and nothing else, and a module that cannot be
// loaded says why instead of crashing.
#include <gtest/gtest.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/net/HttpModule.h"

namespace {

namespace fs = std::filesystem;
using Engine::HttpModule;

bool Says(const HttpModule& module, const std::string& words) { return module.error().find(words) != std::string::npos; }

TEST(HttpModule, TheSharedModuleIsTheOneBesideTheProgramAndServesHttp) {
  const std::string path = HttpModule::BesideProgram();
  EXPECT_EQ(fs::path(path).parent_path(), fs::read_symlink("/proc/self/exe").parent_path());
  EXPECT_EQ(fs::path(path).filename(), "libstickstride_http.so");
  const HttpModule& module = HttpModule::Shared();
  ASSERT_NE(module.api(), nullptr) << module.error();
  EXPECT_EQ(&HttpModule::Shared(), &module);  // loaded once
  void* connection = module.api()->open("http://127.0.0.1:1");
  ASSERT_NE(connection, nullptr);
  module.api()->close(connection);
  EXPECT_EQ(module.api()->open("gopher://127.0.0.1:1"), nullptr);
}

TEST(HttpModule, WhatCannotBeLoadedLeavesNoFunctionsAndSaysWhy) {
  const fs::path dir = fs::temp_directory_path() / ("stickstride-http-module-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "libstickstride_http.so") << "not a library";
  Dl_info libc{};
  ASSERT_NE(::dladdr(reinterpret_cast<void*>(&std::fputs), &libc), 0);

  struct Case {
    const char* name;
    std::string path;
    std::string says;
  };
  const Case cases[] = {
      {"missing", (dir / "missing.so").string(), "cannot load " + (dir / "missing.so").string()},
      {"not a library", (dir / "libstickstride_http.so").string(), "cannot load"},
      {"another library", libc.dli_fname, "is not this build's HTTP module (no StickstrideHttpApi1)"},
      // A bare name would be looked up along the search path, which anyone can set.
      {"bare name", "libstickstride_http.so", "cannot tell the program's folder"},
      {"no folder known", "", "cannot tell the program's folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HttpModule module = HttpModule::Load(c.path);
    EXPECT_EQ(module.api(), nullptr);
    EXPECT_TRUE(Says(module, c.says)) << module.error();
  }
  fs::remove_all(dir);
}

}  // namespace
