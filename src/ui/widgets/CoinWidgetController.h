#pragma once
#include <functional>

#include "engine/core/Vector3.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace UI::Widgets {

class CoinWidgetLinker;
class CoinWidgetProvider;
struct CoinWidgetSettings;

/// The UI scene's side of the flying coin: while it is joined to the provider, every coin
/// pickup becomes an icon under the linker's container that shrinks and flies from the coin's
/// screen point to the coin counter in the settings' Duration, then runs the pickup's callback
/// and goes. Several coins fly at once, each with its own icon and callback. An icon whose
/// scene goes before it arrives never runs its callback. One per UI scene; frame thread only.
class CoinWidgetController final : public Engine::Di::IInitializable, public Engine::Di::IDisposable {
 public:
  using Inject = Engine::Di::Deps<CoinWidgetLinker&, CoinWidgetSettings&, CoinWidgetProvider&>;
  CoinWidgetController(CoinWidgetLinker& coinWidgetLinker, CoinWidgetSettings& coinWidgetSettings,
                       CoinWidgetProvider& coinWidgetProvider);

  /// Joins SpawnAndMove to the provider's OnCoinSpawn.
  void Initialize() override;
  /// Leaves it again.
  void Dispose() override;

  /// Flies one icon from `screenPoint` (pixels) to the counter; `endMoveCallback` (may be empty)
  /// runs when it arrives, before the icon is removed.
  void SpawnAndMove(Engine::Vector3 screenPoint, std::function<void()> endMoveCallback);

 private:
  CoinWidgetProvider& coinWidgetProvider;
  CoinWidgetLinker& coinWidgetLinker;
  CoinWidgetSettings& coinWidgetSettings;
};

}  // namespace UI::Widgets
