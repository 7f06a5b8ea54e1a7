#pragma once
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "shared/profile/BaseUserProfileModel.h"
#include "shared/shop/ShopView.h"

namespace UI::Windows {

/// Runs the shop's example scene: shows the shop screen from the start, and in a window run draws
/// a debug overlay to credit coins and keys (so a person can buy) and show the wallet.
class ShopExample final : public Engine::Component {
 public:
  static constexpr const char* WINDOW_TITLE = "Shop example";

  void Construct(QuorlinCommon::UserProfile::BaseUserProfileModel& profile);

  void AddCoins(double amount);
  void AddKeys(double amount);

  static void Describe(Engine::Fields<ShopExample>& f) { f.Field("view", &ShopExample::view); }

  // Designer field.
  Engine::Handle<QuorlinCommon::Shop::ShopView> view;

 protected:
  void Start() override;
  void Update() override;

 private:
  void DrawOverlay();

  QuorlinCommon::UserProfile::BaseUserProfileModel* profile_ = nullptr;
};

}  // namespace UI::Windows
