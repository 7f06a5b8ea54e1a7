#pragma once
#include "engine/platform/IUrlOpener.h"

namespace Engine {

/// Desktop back end: the desktop's URL handler (xdg-open on Linux), started with the address as
/// its one argument, no shell involved, and not waited for. An empty address is refused with a
/// warning; a handler that cannot be started is logged as a warning.
class DesktopUrlOpener final : public IUrlOpener {
 public:
  void OpenURL(const std::string& url) override;
};

}  // namespace Engine
