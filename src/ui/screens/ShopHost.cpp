/*
 * Opens and closes the shop screen and turns changes in the player profile into reports.
 * Initialize takes a snapshot of the owned and equipped items and joins the profile's events; each
 * later event is compared with that snapshot, so only differences are reported. Open and Close
 * work on view_ and open_ alone, while unlock and equip reports need Initialize to have run.
 */
#include "ui/screens/ShopHost.h"

#include "engine/core/Error.h"
#include "engine/data/Instantiate.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "shared/shop/ShopGoodData.h"

namespace UI::Windows {

// The list of inventories is taken once, here; its order must then stay fixed, because equipped_
// is matched to it by index.
ShopHost::ShopHost(Engine::Di::Container& container, QuorlinCommon::UserProfile::BaseUserProfileModel& profile,
                   QuorlinCommon::Shop::ShopConfiguration& configuration, std::shared_ptr<const Engine::TemplateDef> screen,
                   Engine::Handle<Engine::Ui::RectTransform> parent, Engine::Handle<Engine::GameObject> covered)
    : container_(container), profile_(profile), inventories_(configuration.ShopInventories()), screen_(std::move(screen)), parent_(parent), covered_(covered) {}

const char* ShopHost::EventName(Event event) {
  switch (event) {
    case Event::Open: return "open";
    case Event::Close: return "close";
    case Event::Unlock: return "unlock";
    case Event::Equip: return "equip";
  }
  return "";
}

// The snapshots come before the joins, so what the player already has at this point is not
// reported as new. equipped_[i] belongs to inventories_[i].
void ShopHost::Initialize() {
  owned_ = Owned();
  for (const auto* inventory : inventories_) equipped_.push_back(profile_.GetEquippedItemId(inventory->СategoryId()));
  profile_.OnInventoryUpdated.Join(this, &ShopHost::OnInventoryUpdated);
  profile_.OnDataUpdated.Join(this, &ShopHost::OnDataUpdated);
  initialized_ = true;
}

void ShopHost::Dispose() {
  // Makes a second call, or a call without Initialize, do nothing.
  if (!initialized_) return;
  profile_.OnInventoryUpdated.Leave(this, &ShopHost::OnInventoryUpdated);
  profile_.OnDataUpdated.Leave(this, &ShopHost::OnDataUpdated);
  initialized_ = false;
}

void ShopHost::Open() {
  if (open_) return;
  // Builds the screen only while the handle yields no view; later opens show the same one again.
  // Both errors are thrown before open_ or the covered screens change.
  if (!view_.Get()) {
    if (!screen_) throw Engine::Error("The shop host has no screen template");
    Engine::GameObject& screen = Engine::Instantiate(*screen_, parent_.Get() ? &parent_->transform() : nullptr, &container_);
    view_ = screen.GetComponent<QuorlinCommon::Shop::ShopView>();
    if (!view_.Get()) throw Engine::Error("The shop screen template has no ShopView on its root");
  }
  view_->Show();
  view_->transform().SetAsLastSibling();  // over the main screen
  if (auto* covered = covered_.Get()) covered->SetActive(false);
  // Set before the report, so a listener that asks IsOpen gets true and one that calls Close is
  // not turned away.
  open_ = true;
  OnReported(Event::Open, view_->ShopInventoryCategory(), "");
}

void ShopHost::Close() {
  if (!open_ || !view_.Get()) return;
  view_->Hide();
  if (auto* covered = covered_.Get()) covered->SetActive(true);
  open_ = false;
  OnReported(Event::Close, view_->ShopInventoryCategory(), "");
}

// Default items are left out, so they never count as unlocked. Pairing with the inventory id keeps
// the same item id in two inventories apart.
std::set<std::pair<std::string, std::string>> ShopHost::Owned() const {
  std::set<std::pair<std::string, std::string>> owned;
  for (const auto* inventory : inventories_)
    for (const auto& item : inventory->Inventory())
      if (item.inventoryId != QuorlinCommon::UserProfile::BaseUserProfileModel::DEFAULT_ITEM_ID && profile_.HasItem(item.inventoryId))
        owned.insert({inventory->СategoryId(), item.inventoryId});
  return owned;
}

// If owned_ holds (a, x) and the profile now gives (a, x) and (a, y), only (a, y) is reported. An
// item that is gone leaves the snapshot without a report.
void ShopHost::OnInventoryUpdated() {
  std::set<std::pair<std::string, std::string>> now = Owned();
  for (const auto& item : now)
    if (!owned_.count(item)) OnReported(Event::Unlock, item.first, item.second);
  owned_ = std::move(now);
}

void ShopHost::OnDataUpdated(QuorlinCommon::UserProfile::UserData&) {
  for (std::size_t i = 0; i < inventories_.size(); ++i) {
    std::string now = profile_.GetEquippedItemId(inventories_[i]->СategoryId());
    if (now == equipped_[i]) continue;
    // Stored before the report, so a data update raised by a listener does not report the same
    // change again.
    equipped_[i] = now;
    OnReported(Event::Equip, inventories_[i]->СategoryId(), now);
  }
}

}  // namespace UI::Windows
