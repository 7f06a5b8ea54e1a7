#pragma once
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/scene/Handle.h"
#include "ui/screens/HudView.h"

namespace UI::Hud {

class HudModel;

/// The HUD: draws the coin counter once when the UI scene starts, then follows the wallet; the
/// end-of-level windows hide and show it. One per UI scene; frame thread only.
class HudController final : public Engine::Di::IInitializable, public Engine::Di::IDisposable {
 public:
  using Inject = Engine::Di::Deps<HudView&, HudModel&>;
  HudController(HudView& hudView, HudModel& hudModel) : _hudView(hudView), _hudModel(hudModel) {}

  /// Joins the model's balance updates, then draws the counter.
  void Initialize() override;
  void Dispose() override;
  /// Shows (true) or hides the HUD.
  void ActiveHud(bool flag);

 private:
  void OnUpdateResource(double newCount);

  Engine::Handle<HudView> _hudView;  // a scene object: empty once the HUD is destroyed
  HudModel& _hudModel;
};

}  // namespace UI::Hud
