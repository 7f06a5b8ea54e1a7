#pragma once
#include <string>
#include <vector>

#include "engine/platform/IUrlOpener.h"

namespace Engine {

/// Test back end: records every address it is asked to open, in order.
class RecordingUrlOpener final : public IUrlOpener {
 public:
  void OpenURL(const std::string& url) override { opened_.push_back(url); }
  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace Engine
