#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "engine/di/ComponentMemoryPool.h"
#include "engine/di/Factory.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shared/shop/IShopItem.h"

namespace QuorlinCommon::Shop {

/// One cell of a showroom page: the item's icon, a lock while it is locked, a price for a locked
/// coins item, and a frame while it is selected. A tap selects the item; drags are passed on (the
/// page hands them to the pager, so a drag on a cell swipes the pages). Cells come from a pool.
class ShopListElement final : public Engine::Component,
                              public Engine::Ui::IPointerClickHandler,
                              public Engine::Ui::IBeginDragHandler,
                              public Engine::Ui::IDragHandler,
                              public Engine::Ui::IEndDragHandler {
 public:
  class Pool;
  class Factory;

  /// Draws `item` under `parent`; called by the pool on every spawn.
  void Spawned(std::shared_ptr<IShopItem> item, Engine::Transform* parent, Pool* pool);
  /// True only for a present, locked coins item: keys and reward items show no price.
  bool ShouldShowPrice() const;
  /// Shows or hides the selection frame.
  void Select(bool selected);
  /// Leaves its parent, drops its observers and goes back to its pool.
  void Dispose();

  const std::shared_ptr<IShopItem>& Item() const { return item; }

  void OnPointerClick(Engine::Ui::PointerEventData& eventData) override;
  void OnBeginDrag(Engine::Ui::PointerEventData& eventData) override { OnBeginDragEvent(eventData); }
  void OnDrag(Engine::Ui::PointerEventData& eventData) override { OnDragEvent(eventData); }
  void OnEndDrag(Engine::Ui::PointerEventData& eventData) override { OnEndDragEvent(eventData); }

  Engine::Event<std::shared_ptr<IShopItem>> SelectItem;
  Engine::Event<Engine::Ui::PointerEventData&> OnBeginDragEvent;
  Engine::Event<Engine::Ui::PointerEventData&> OnEndDragEvent;
  Engine::Event<Engine::Ui::PointerEventData&> OnDragEvent;

  static void Describe(Engine::Fields<ShopListElement>& f) {
    f.Field("lockState", &ShopListElement::lockState)
        .Field("priceHolder", &ShopListElement::priceHolder)
        .Field("cost", &ShopListElement::cost)
        .Field("selection", &ShopListElement::selection)
        .Field("itemIcon", &ShopListElement::itemIcon);
  }

  // Designer fields.
  Engine::Handle<Engine::GameObject> lockState;
  Engine::Handle<Engine::GameObject> priceHolder;
  Engine::Handle<Engine::Ui::Text> cost;
  Engine::Handle<Engine::GameObject> selection;
  Engine::Handle<Engine::Ui::Image> itemIcon;

 private:
  void ResetEvents();

  std::shared_ptr<IShopItem> item;
  Pool* memoryPool = nullptr;
};

/// Makes a cell for (item, parent) out of the pool.
class ShopListElement::Factory final : public Engine::Di::Factory<std::shared_ptr<IShopItem>, Engine::Transform*, ShopListElement> {};

/// The cells' pool: a spawn draws the item, a despawn forgets the pool.
class ShopListElement::Pool final
    : public Engine::Di::ComponentMemoryPool<std::shared_ptr<IShopItem>, Engine::Transform*, ShopListElement> {
 protected:
  void Reinitialize(std::shared_ptr<IShopItem> item, Engine::Transform* parent, ShopListElement& cell) override {
    cell.Spawned(std::move(item), parent, this);
  }
  void OnDespawned(ShopListElement& cell) override;
};

}  // namespace QuorlinCommon::Shop
