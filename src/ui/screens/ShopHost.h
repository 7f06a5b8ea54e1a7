#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/TemplateDef.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "shared/profile/BaseUserProfileModel.h"
#include "shared/shop/IShopInventory.h"
#include "shared/shop/ShopConfiguration.h"
#include "shared/shop/ShopView.h"

namespace Engine::Di {
class Container;
}

namespace UI::Windows {

/// The game's side of the shop: opens the shop screen over the main screen and closes it again;
/// the screens under it (`covered`) are hidden meanwhile, since its preview stage is see-through.
/// The screen (its pages, cells and preview) is built from its template on the first open, not
/// with the UI scene, and kept. Every open, close, unlock and equip is told to OnReported
/// (kind, inventory id, item id) after it happened. Frame thread.
class ShopHost final : public Engine::Di::IInitializable, public Engine::Di::IDisposable {
 public:
  /// What a report tells.
  enum class Event { Open, Close, Unlock, Equip };
  static const char* EventName(Event event);

  using Inject = Engine::Di::Deps<Engine::Di::Container&, QuorlinCommon::UserProfile::BaseUserProfileModel&,
                                  QuorlinCommon::Shop::ShopConfiguration&, std::shared_ptr<const Engine::TemplateDef>,
                                  Engine::Handle<Engine::Ui::RectTransform>, Engine::Handle<Engine::GameObject>>;
  ShopHost(Engine::Di::Container& container, QuorlinCommon::UserProfile::BaseUserProfileModel& profile,
           QuorlinCommon::Shop::ShopConfiguration& configuration, std::shared_ptr<const Engine::TemplateDef> screen,
           Engine::Handle<Engine::Ui::RectTransform> parent, Engine::Handle<Engine::GameObject> covered = {});

  void Initialize() override;
  void Dispose() override;

  /// Shows the shop screen, building it first if it was never shown.
  void Open();
  /// Hides the shop screen; nothing when it is not open.
  void Close();
  bool IsOpen() const { return open_; }
  const QuorlinCommon::UserProfile::BaseUserProfileModel& profile() const { return profile_; }
  /// The screen, once built.
  QuorlinCommon::Shop::ShopView* View() const { return view_.Get(); }

  Engine::Event<Event, const std::string&, const std::string&> OnReported;

 private:
  void OnInventoryUpdated();
  void OnDataUpdated(QuorlinCommon::UserProfile::UserData& data);
  std::set<std::pair<std::string, std::string>> Owned() const;

  Engine::Di::Container& container_;
  QuorlinCommon::UserProfile::BaseUserProfileModel& profile_;
  std::vector<QuorlinCommon::Shop::IShopInventory*> inventories_;
  std::shared_ptr<const Engine::TemplateDef> screen_;
  Engine::Handle<Engine::Ui::RectTransform> parent_;
  Engine::Handle<QuorlinCommon::Shop::ShopView> view_;
  // Hidden while the shop is open: the screens under it would show around the 3D preview.
  Engine::Handle<Engine::GameObject> covered_;
  std::set<std::pair<std::string, std::string>> owned_;  // (inventory, item) of the shop's items owned
  std::vector<std::string> equipped_;                    // per inventory, the item equipped
  bool open_ = false;
  bool initialized_ = false;
};

}  // namespace UI::Windows
