#pragma once
#include <string>

namespace Engine {

/// Hands an address to the system (a browser, a store page, a mail client). Frame thread;
/// returns at once, whatever the system then does with it.
class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;
  virtual void OpenURL(const std::string& url) = 0;
};

}  // namespace Engine
