/*
 * Ties the overlay view's class to the name that templates use for it.
 */
#include "services/ads/AdsComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "services/ads/AdOverlayView.h"

namespace Ads {

void RegisterAdsComponents(Engine::ComponentRegistry& registry) { registry.Register<AdOverlayView>("AdOverlayView"); }

}  // namespace Ads
