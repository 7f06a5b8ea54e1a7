#pragma once
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/scene/Handle.h"
#include "game/player/PlayerView.h"
#include "shared/profile/BaseUserProfileModel.h"
#include "ui/screens/ShopLooks.h"

namespace Game::Level {
class GameController;
}

namespace UI::Windows {

/// Dresses the runner in the looks equipped in the shop: each level's runner once it is built,
/// and the runner on show again whenever the player equips another look. Frame thread.
class ShopLookApplier final : public Engine::Di::IInitializable, public Engine::Di::IDisposable, public Engine::Di::ITickable {
 public:
  using Inject = Engine::Di::Deps<Game::Level::GameController&, QuorlinCommon::UserProfile::BaseUserProfileModel&, ShopLooks&>;
  ShopLookApplier(Game::Level::GameController& session, QuorlinCommon::UserProfile::BaseUserProfileModel& profile, ShopLooks& looks);

  void Initialize() override;
  void Dispose() override;
  /// Looks for a runner not dressed yet.
  void Tick() override;

  /// Puts the equipped looks on the runner of `view`.
  void Apply(Game::Player::Views::PlayerView& view) const;

 private:
  void OnEquipped(QuorlinCommon::UserProfile::UserData&) { dressed_ = nullptr; }

  Game::Level::GameController& session_;
  QuorlinCommon::UserProfile::BaseUserProfileModel& profile_;
  ShopLooks& looks_;
  Engine::Handle<Game::Player::Views::PlayerView> dressed_;  // the runner last dressed
  bool initialized_ = false;
};

}  // namespace UI::Windows
