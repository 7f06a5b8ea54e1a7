#pragma once
// A fresh folder of a test's own under the system's temporary folder, made with a unique name
// (`tag` in it, to tell whose it was) and removed with everything in it.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace TestSupport {

class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& tag = "test") {
    std::string pattern = (std::filesystem::temp_directory_path() / ("stickstride-" + tag + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace TestSupport
