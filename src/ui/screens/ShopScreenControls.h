#pragma once
#include <string>

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shared/profile/BaseUserProfileModel.h"
#include "shared/shop/ShopView.h"

namespace UI::Windows {

class ShopHost;

/// The shop screen's buttons and labels around the module's view: back (to the screen below,
/// when a host opened the shop), the action on the selected item (buy, unlock, watch an
/// advertisement; "EQUIPPED" once it is worn), a random rewarded unlock, the tabs of the two
/// inventories, and the wallet's coins and keys. The preview (its camera draws over the game)
/// is shown only while the screen is.
class ShopScreenControls final : public Engine::Component {
 public:
  /// Injection: the host is absent in the module's example scene.
  void Construct(ShopHost* shopHost, QuorlinCommon::UserProfile::BaseUserProfileModel& profile);

  static void Describe(Engine::Fields<ShopScreenControls>& f);

  // Designer fields.
  Engine::Handle<QuorlinCommon::Shop::ShopView> view;
  Engine::Handle<Engine::Ui::Button> backButton;
  Engine::Handle<Engine::Ui::Button> actionButton;
  Engine::Handle<Engine::Ui::Text> actionLabel;
  Engine::Handle<Engine::GameObject> actionCoin;
  Engine::Handle<Engine::GameObject> actionKey;
  Engine::Handle<Engine::GameObject> actionAd;
  Engine::Handle<Engine::Ui::Button> rewardButton;
  Engine::Handle<Engine::Ui::Button> firstTab;
  Engine::Handle<Engine::Ui::Button> secondTab;
  Engine::Handle<Engine::GameObject> firstTabOn;
  Engine::Handle<Engine::GameObject> secondTabOn;
  std::string firstInventory;
  std::string secondInventory;
  Engine::Handle<Engine::Ui::Text> coinsLabel;
  Engine::Handle<Engine::Ui::Text> keysLabel;

 protected:
  void OnEnable() override { ShowPreview(true); }
  void OnDisable() override { ShowPreview(false); }
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Back();
  void Action();
  void Reward();
  void FirstTab();
  void SecondTab();
  void Draw();
  void ShowPreview(bool shown);

  ShopHost* shopHost_ = nullptr;
  QuorlinCommon::UserProfile::BaseUserProfileModel* profile_ = nullptr;
};

}  // namespace UI::Windows
