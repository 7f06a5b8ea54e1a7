#pragma once
#include "engine/platform/IUrlOpener.h"

namespace Engine {

/// Desktop back end: SDL's URL handler (no shell involved). An empty address is refused with a
/// warning; a failure of the handler is logged as a warning.
class SdlUrlOpener final : public IUrlOpener {
 public:
  void OpenURL(const std::string& url) override;
};

}  // namespace Engine
