#pragma once
#include <memory>
#include <string>

#include "engine/platform/IUrlOpener.h"

namespace Engine {

/// The current runtime's way to open an address: the desktop's URL handler unless another back
/// end is installed on that runtime (a recording fake in tests). Frame thread only.
class UrlOpener {
 public:
  /// Asks the installed back end to open `url`.
  static void OpenURL(const std::string& url);
  /// Installs `backEnd` (null: the desktop default) on the current runtime and returns the
  /// previous one.
  static std::shared_ptr<IUrlOpener> SetBackEnd(std::shared_ptr<IUrlOpener> backEnd);
  static IUrlOpener& BackEnd();
};

}  // namespace Engine
