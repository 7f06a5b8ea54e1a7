#include "engine/platform/UrlOpener.h"

#include "engine/platform/SdlUrlOpener.h"

namespace Engine {

namespace {
std::shared_ptr<IUrlOpener>& Installed() {
  static std::shared_ptr<IUrlOpener> backEnd = std::make_shared<SdlUrlOpener>();
  return backEnd;
}
}  // namespace

void UrlOpener::OpenURL(const std::string& url) { Installed()->OpenURL(url); }

std::shared_ptr<IUrlOpener> UrlOpener::SetBackEnd(std::shared_ptr<IUrlOpener> backEnd) {
  std::shared_ptr<IUrlOpener> previous = std::move(Installed());
  Installed() = backEnd ? std::move(backEnd) : std::make_shared<SdlUrlOpener>();
  return previous;
}

IUrlOpener& UrlOpener::BackEnd() { return *Installed(); }

}  // namespace Engine
