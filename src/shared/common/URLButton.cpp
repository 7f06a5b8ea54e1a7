/*
 * Forwards a click to the engine's opener with the component's address.
 */
#include "shared/common/URLButton.h"

#include "engine/platform/UrlOpener.h"

namespace Common {

void URLButton::Click() { Engine::UrlOpener::OpenURL(url); }

}  // namespace Common
