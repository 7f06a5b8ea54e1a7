/*
 * Runs a pooled shop cell through its life: a spawn draws the item and attaches the cell to its
 * parent, taps and drags go out as events, and Dispose detaches the cell, clears its observers and
 * despawns it. Designer fields that are not set are skipped, so a cell may lack some of its parts.
 */
#include "shared/shop/ShopListElement.h"

#include <cstdio>

#include "shared/shop/ShopCategory.h"

namespace QuorlinCommon::Shop {

void ShopListElement::Spawned(std::shared_ptr<IShopItem> shown, Engine::Transform* parent, Pool* pool) {
  item = std::move(shown);
  memoryPool = pool;
  transform().SetParent(parent, false);
  // Named after its item, so that a route or a test can find the cell of an item.
  if (item) gameObject().SetName(item->InventoryId());
  if (auto* icon = itemIcon.Get()) icon->SetSprite(item ? item->Icon() : Engine::Ui::Sprite{});
  if (auto* lock = lockState.Get()) lock->SetActive(item && item->IsLocked());
  if (auto* price = priceHolder.Get()) price->SetActive(ShouldShowPrice());
  if (auto* label = cost.Get()) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", item ? item->Cost() : 0);
    label->SetText(text);
  }
  // A reused cell may still show the frame from its last item.
  Select(false);
}

bool ShopListElement::ShouldShowPrice() const {
  return item && item->IsLocked() && item->CategoryId() == static_cast<std::int32_t>(ShopCategory::UnlockForCoins);
}

void ShopListElement::Select(bool selected) {
  if (auto* frame = selection.Get()) frame->SetActive(selected);
}

void ShopListElement::OnPointerClick(Engine::Ui::PointerEventData& eventData) {
  eventData.Use();
  SelectItem(item);
}

void ShopListElement::ResetEvents() {
  SelectItem.Clear();
  OnBeginDragEvent.Clear();
  OnEndDragEvent.Clear();
  OnDragEvent.Clear();
}

void ShopListElement::Dispose() {
  transform().SetParent(nullptr, false);
  ResetEvents();
  // The despawn hook below clears memoryPool, so a second Dispose does not return the cell twice.
  if (Pool* pool = memoryPool) pool->Despawn(*this);
}

void ShopListElement::Pool::OnDespawned(ShopListElement& cell) {
  ComponentMemoryPool::OnDespawned(cell);
  cell.memoryPool = nullptr;
}

}  // namespace QuorlinCommon::Shop
