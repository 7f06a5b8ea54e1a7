#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "ui/screens/ResourceWidgetData.h"
#include "ui/screens/ResourceWidgetDataProvider.h"

namespace UI::Hud {

/// The HUD's data: the coin counter's widget data and its balance after every wallet change.
/// Holds its own provider. One per UI scene.
class HudModel {
 public:
  static constexpr std::string_view CURRENCY = "coins";

  using Inject = Engine::Di::Deps<std::shared_ptr<ResourceWidgetDataProvider>>;
  explicit HudModel(std::shared_ptr<ResourceWidgetDataProvider> resourceWidgetDataProvider);

  /// The coins' icon and balance.
  ResourceWidgetData GetWidgetData();

  /// The new balance, passed on from the provider.
  Engine::Event<double> UpdateResource;

 private:
  void OnUpdateResource(double newValue);

  std::shared_ptr<ResourceWidgetDataProvider> _resourceWidgetDataProvider;
};

}  // namespace UI::Hud
