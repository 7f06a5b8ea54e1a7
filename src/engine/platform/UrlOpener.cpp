/*
 * Forwards each address to the back end held in the current runtime's context, which starts as the
 * desktop one. Replacing it hands the old one back, so a caller can restore it later.
 */
#include "engine/platform/UrlOpener.h"

#include "engine/core/RuntimeContext.h"
#include "engine/platform/DesktopUrlOpener.h"

namespace Engine {

namespace {
// One runtime's back end.
struct UrlOpenerBackEnd {
  std::shared_ptr<IUrlOpener> installed = std::make_shared<DesktopUrlOpener>();
};

std::shared_ptr<IUrlOpener>& Installed() { return RuntimeContext::Current().Get<UrlOpenerBackEnd>().installed; }
}  // namespace

void UrlOpener::OpenURL(const std::string& url) { Installed()->OpenURL(url); }

std::shared_ptr<IUrlOpener> UrlOpener::SetBackEnd(std::shared_ptr<IUrlOpener> backEnd) {
  std::shared_ptr<IUrlOpener>& installed = Installed();
  // The move leaves the slot null, and the next line must refill it because OpenURL dereferences
  // it unchecked.
  std::shared_ptr<IUrlOpener> previous = std::move(installed);
  installed = backEnd ? std::move(backEnd) : std::make_shared<DesktopUrlOpener>();
  return previous;
}

IUrlOpener& UrlOpener::BackEnd() { return *Installed(); }

}  // namespace Engine
