#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Ads {

/// Registers the components the ad network's templates hold: "AdOverlayView".
void RegisterAdsComponents(Engine::ComponentRegistry& registry);

}  // namespace Ads
