#pragma once

namespace Engine {
class ComponentRegistry;
class InstallerRegistry;
}  // namespace Engine

namespace QuorlinCommon::RateUs {

/// The rate-us prompt's component and installer types, by their file names.
void RegisterRateUsComponents(Engine::ComponentRegistry& registry);
void RegisterRateUsInstallers(Engine::InstallerRegistry& registry);

}  // namespace QuorlinCommon::RateUs
