/*
 * Ties the shop screen's buttons, tabs and labels to the ShopView and an optional ShopHost. Clicks
 * go outward: back to the host, the others to the view. Nothing is pushed in return; LateUpdate
 * calls Draw, which reads the wallet and the selection anew and writes only what differs. The
 * click handlers therefore do not refresh the display themselves.
 */
#include "ui/screens/ShopScreenControls.h"

#include "shared/profile/Currencies.h"
#include "shared/shop/ShopCategory.h"
#include "ui/screens/ShopHost.h"

namespace UI::Windows {

using QuorlinCommon::Shop::ShopCategory;
using QuorlinCommon::UserProfile::Currencies;

void ShopScreenControls::Describe(Engine::Fields<ShopScreenControls>& f) {
  // The strings are the field names that designer data refers to, so a renamed string must be
  // renamed there too.
  f.Field("view", &ShopScreenControls::view)
      .Field("backButton", &ShopScreenControls::backButton)
      .Field("actionButton", &ShopScreenControls::actionButton)
      .Field("actionLabel", &ShopScreenControls::actionLabel)
      .Field("actionCoin", &ShopScreenControls::actionCoin)
      .Field("actionKey", &ShopScreenControls::actionKey)
      .Field("actionAd", &ShopScreenControls::actionAd)
      .Field("rewardButton", &ShopScreenControls::rewardButton)
      .Field("firstTab", &ShopScreenControls::firstTab)
      .Field("secondTab", &ShopScreenControls::secondTab)
      .Field("firstTabOn", &ShopScreenControls::firstTabOn)
      .Field("secondTabOn", &ShopScreenControls::secondTabOn)
      .Field("firstInventory", &ShopScreenControls::firstInventory)
      .Field("secondInventory", &ShopScreenControls::secondInventory)
      .Field("coinsLabel", &ShopScreenControls::coinsLabel)
      .Field("keysLabel", &ShopScreenControls::keysLabel);
}

// The host may be null, for a screen shown without one; the profile is required. Button handles
// that yield nothing are skipped, so a layout may leave controls out.
void ShopScreenControls::Construct(ShopHost* shopHost, QuorlinCommon::UserProfile::BaseUserProfileModel& profile) {
  shopHost_ = shopHost;
  profile_ = &profile;
  if (auto* b = backButton.Get()) {
    b->onClick.Join(this, &ShopScreenControls::Back);
    b->gameObject().SetActive(shopHost_ != nullptr);  // nothing to go back to without a host
  }
  if (auto* b = actionButton.Get()) b->onClick.Join(this, &ShopScreenControls::Action);
  if (auto* b = rewardButton.Get()) b->onClick.Join(this, &ShopScreenControls::Reward);
  if (auto* b = firstTab.Get()) b->onClick.Join(this, &ShopScreenControls::FirstTab);
  if (auto* b = secondTab.Get()) b->onClick.Join(this, &ShopScreenControls::SecondTab);
}

// Mirrors the joins in Construct one for one; a button added there needs its Leave here, or its
// event would keep a pointer to a destroyed component.
void ShopScreenControls::OnDestroy() {
  if (auto* b = backButton.Get()) b->onClick.Leave(this, &ShopScreenControls::Back);
  if (auto* b = actionButton.Get()) b->onClick.Leave(this, &ShopScreenControls::Action);
  if (auto* b = rewardButton.Get()) b->onClick.Leave(this, &ShopScreenControls::Reward);
  if (auto* b = firstTab.Get()) b->onClick.Leave(this, &ShopScreenControls::FirstTab);
  if (auto* b = secondTab.Get()) b->onClick.Leave(this, &ShopScreenControls::SecondTab);
}

void ShopScreenControls::Back() {
  if (shopHost_) shopHost_->Close();
}
// No item is passed along: the view acts on its own state.
void ShopScreenControls::Action() {
  if (auto* v = view.Get()) v->OnUnlockClicked();
}
void ShopScreenControls::Reward() {
  if (auto* v = view.Get()) v->OnUnlockRandomWithReward();
}
// Only the view's category changes here; the tab markers follow in the next Draw, which compares
// that category with the two inventory ids.
void ShopScreenControls::FirstTab() {
  if (auto* v = view.Get()) v->OnInventoryCategorySelected(firstInventory);
}
void ShopScreenControls::SecondTab() {
  if (auto* v = view.Get()) v->OnInventoryCategorySelected(secondInventory);
}

void ShopScreenControls::LateUpdate() { Draw(); }

// Does nothing when there is no view or no preview drawer, and skips SetActive when the state
// already matches.
void ShopScreenControls::ShowPreview(bool shown) {
  auto* v = view.Get();
  auto* drawer = v ? v->PreviewDrawer() : nullptr;
  if (drawer && drawer->gameObject().activeSelf() != shown) drawer->gameObject().SetActive(shown);
}

namespace {

// Accepts a null label, so Draw can pass handles straight through without checking each one.
void SetText(Engine::Ui::Text* label, const std::string& text) {
  if (label && label->text() != text) label->SetText(text);
}
void Show(Engine::GameObject* object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

// What the labels say follows the wallet and the selection; texts are set only when they change.
void ShopScreenControls::Draw() {
  auto* v = view.Get();
  // The profile is null until Construct, so earlier frames draw nothing.
  if (!v || !profile_) return;
  // Fractions are cut, not rounded: a balance of 7.9 reads "7".
  SetText(coinsLabel.Get(), std::to_string(static_cast<long long>(profile_->GetCurrencyCount(Currencies::COINS))));
  SetText(keysLabel.Get(), std::to_string(static_cast<long long>(profile_->GetCurrencyCount(Currencies::KEYS))));
  // Both markers are hidden when the view's category is neither of the two inventories.
  Show(firstTabOn.Get(), v->ShopInventoryCategory() == firstInventory);
  Show(secondTabOn.Get(), v->ShopInventoryCategory() == secondInventory);

  // Without a selected cell, or with a cell that has no item, locked is false: the label is empty,
  // the three icons are hidden and the button is disabled.
  auto* cell = v->SelectedElement();
  auto item = cell ? cell->Item() : nullptr;
  const bool locked = item && item->IsLocked();
  // The fallback kind has no effect on the screen, since each use of kind below also needs a
  // locked item.
  const auto kind = item ? static_cast<ShopCategory>(item->CategoryId()) : ShopCategory::UnlockForCoins;
  // The order of the tests matters: an unlocked item reads "EQUIPPED" whatever its kind, then a
  // locked reward item reads "FREE", and other locked items show their cost. A locked coin item
  // with the integer cost 250 shows "250" and the coin icon.
  std::string label = !item ? "" : !locked ? "EQUIPPED" : kind == ShopCategory::UnlockAsReward ? "FREE" : std::to_string(item->Cost());
  SetText(actionLabel.Get(), label);
  Show(actionCoin.Get(), locked && kind == ShopCategory::UnlockForCoins);
  Show(actionKey.Get(), locked && kind == ShopCategory::UnlockWithKeys);
  Show(actionAd.Get(), locked && kind == ShopCategory::UnlockAsReward);
  // The button takes clicks only while the selected item is locked, so Action is not reached
  // through it for an unlocked one.
  if (auto* b = actionButton.Get(); b && b->interactable() != locked) b->SetInteractable(locked);
}

}  // namespace UI::Windows
