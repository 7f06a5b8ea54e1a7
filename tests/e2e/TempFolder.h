#pragma once
#include <filesystem>
#include <string>

#include "ScratchFolder.h"

namespace E2e {

/// A folder of the test's own under the temporary folder, empty at the start and gone at the end.
class TempFolder : public TestSupport::ScratchFolder {
 public:
  explicit TempFolder(const std::string& tag) : ScratchFolder("e2e-" + tag) {}
  const std::filesystem::path& path() const { return Path(); }
};

}  // namespace E2e
