/*
 * Swaps shared materials on the player's view to match the equipped items. Tick reaches the
 * current view through session, level and player, and calls Apply when it differs from dressed_. A
 * profile data update clears dressed_, so the next Tick dresses the same view again.
 */
#include "ui/screens/ShopLookApplier.h"

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/player/PlayerController.h"
#include "game/session/GameController.h"
#include "game/session/LevelController.h"

namespace UI::Windows {

ShopLookApplier::ShopLookApplier(Game::Level::GameController& session, QuorlinCommon::UserProfile::BaseUserProfileModel& profile,
                                 ShopLooks& looks)
    : session_(session), profile_(profile), looks_(looks) {}

void ShopLookApplier::Initialize() {
  profile_.OnDataUpdated.Join(this, &ShopLookApplier::OnEquipped);
  initialized_ = true;
}

void ShopLookApplier::Dispose() {
  if (initialized_) profile_.OnDataUpdated.Leave(this, &ShopLookApplier::OnEquipped);
  initialized_ = false;
}

void ShopLookApplier::Tick() {
  auto* level = session_.levelController();
  auto* player = level ? level->playerController() : nullptr;
  auto* view = player ? player->View() : nullptr;
  // Keeps the frame cost low: the renderers are walked only for a new view or after a profile
  // update.
  if (!view || dressed_ == view) return;
  Apply(*view);
  dressed_ = view;
}

void ShopLookApplier::Apply(Game::Player::Views::PlayerView& view) const {
  std::vector<Engine::MeshRenderer*> renderers = view.gameObject().GetComponentsInChildren<Engine::MeshRenderer>(true);
  for (const ShopLooks::Slot& slot : looks_.slots) {
    const std::string equipped = profile_.GetEquippedItemId(slot.inventory);
    // Starting from the replaced material means that an equipped id without a look puts the
    // original back. If two looks share an id, the last one wins.
    std::shared_ptr<Engine::Material> wanted = slot.replaces.shared();
    for (const ShopLooks::Look& look : slot.looks)
      if (look.itemId == equipped) wanted = look.material.shared();
    // A renderer wears the slot when it has the replaced material or any of the slot's looks.
    for (Engine::MeshRenderer* renderer : renderers) {
      const std::shared_ptr<Engine::Material> worn = renderer->sharedMaterial();
      // With A replaced by looks B or C, a renderer wearing B is still recognised when C is
      // equipped, and gets C; one wearing D is left alone. The comparison is by pointer, so a copy
      // of a material does not match.
      bool ofSlot = worn && worn == slot.replaces.shared();
      for (const ShopLooks::Look& look : slot.looks) ofSlot = ofSlot || (worn && worn == look.material.shared());
      if (ofSlot && worn != wanted) renderer->SetSharedMaterial(wanted);
    }
  }
}

}  // namespace UI::Windows
