#pragma once
#include <string>
#include <vector>

#include "services/analytics/HolderItem.h"

namespace Analytics {

/// Events a network cannot send yet, in arrival order. No size limit, not saved: what is still
/// here when the application ends is lost. Each network that buffers owns its own (made new per
/// request). Frame thread only.
class EventBuffer {
 public:
  void Add(const std::string& eventName, ParametersRef parameters) { buffer.push_back({eventName, std::move(parameters)}); }
  const std::vector<HolderItem>& Buffer() const { return buffer; }
  void ClearBuffer() { buffer.clear(); }

 private:
  std::vector<HolderItem> buffer;
};

}  // namespace Analytics
