#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/data/Fields.h"
#include "engine/data/TemplateDef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/ScrollRect.h"
#include "shared/common/PageIndicator.h"
#include "shared/shop/ItemPreviewDrawer.h"
#include "shared/shop/ShopModel.h"
#include "shared/shop/ShopShowroomPage.h"
#include "shared/shop/ShopViewListener.h"

namespace QuorlinCommon::Shop {

class ShopController;

/// The shop screen: one shop inventory as swiped pages of cells, each unlock kind starting a
/// page of its own, with a page indicator and a 3D preview of the selected item. Shown and hidden
/// by its host; OnUnlockClicked, OnUnlockRandomWithReward and OnInventoryCategorySelected are for
/// buttons. While shown, every rebuild of the model's lists refills every page.
class ShopView : public Engine::Component {
 public:
  /// Injection: a controller of its own and the page pool.
  void Construct(std::shared_ptr<ShopController> controller, ShopShowroomPage::ObjectPool& pagePool);

  virtual void Show();
  virtual void Hide();
  virtual void OnPageChanged(int page);

  void OnUnlockClicked();
  void OnUnlockRandomWithReward();
  void OnInventoryCategorySelected(const std::string& id);
  /// Selects the cell of the item with the id of `item`, if a page of its kind shows it.
  void SelectItem(const IShopItem& item);
  /// Refills every page from `categorized`, selecting `selectedItem`'s cell.
  void FillContentList(const ShopModel::CategorizedGoods& categorized, const std::shared_ptr<IShopItem>& selectedItem);

  const std::string& ShopInventoryCategory() const { return shopInventoryCategory; }
  ShopListElement* SelectedElement() const { return selectedShopListElement.Get(); }
  ItemPreviewDrawer* PreviewDrawer() const { return itemPreviewDrawer.Get(); }
  /// The pages of each unlock kind, in creation order.
  const std::vector<std::pair<std::int32_t, std::vector<Engine::Handle<ShopShowroomPage>>>>& Pages() const {
    return shopShowroomPages;
  }
  ShopController* Controller() const { return shopController.get(); }

  static void Describe(Engine::Fields<ShopView>& f) {
    f.Field("itemPreviewDrawerPrefab", &ShopView::itemPreviewDrawerPrefab)
        .Field("scrollPager", &ShopView::scrollPager)
        .Field("pageIndicator", &ShopView::pageIndicator)
        .Field("defaultShopInventoryCategory", &ShopView::defaultShopInventoryCategory)
        .Field("shopViewListener", &ShopView::shopViewListener);
  }

  // Designer fields.
  Engine::AssetRef<const Engine::TemplateDef> itemPreviewDrawerPrefab;
  Engine::Handle<Engine::Ui::HorizontalScrollSnap> scrollPager;
  Engine::Handle<UI::Widgets::PageIndicator> pageIndicator;
  std::string defaultShopInventoryCategory;
  Engine::Handle<ShopViewListener> shopViewListener;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void MakeParts();
  void SelectElement(ShopListElement& element);
  void RecycleShowroomPages();
  void Connect(ShopShowroomPage& page);
  std::vector<Engine::Handle<ShopShowroomPage>>& PagesOf(std::int32_t category);

  Engine::Handle<ItemPreviewDrawer> itemPreviewDrawer;
  Engine::Handle<Engine::Ui::ScrollRect> scrollRect;
  std::shared_ptr<ShopController> shopController;
  Engine::Handle<ShopListElement> selectedShopListElement;
  std::vector<std::pair<std::int32_t, std::vector<Engine::Handle<ShopShowroomPage>>>> shopShowroomPages;
  ShopShowroomPage::ObjectPool* shopShowroomPagePool = nullptr;
  std::string shopInventoryCategory;
  bool following_ = false;
  bool made_ = false;
};

}  // namespace QuorlinCommon::Shop
