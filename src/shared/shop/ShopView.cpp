/*
 * Runs the shop screen between its controller, its pages and the scene parts, each of which may be
 * unset. Construct comes first; Show then makes the parts once, opens the controller and follows
 * the pager, and Hide undoes the last two. FillContentList rebuilds the pages from the goods. A
 * tap on a cell comes back through the page's SelectItem to SelectElement, which moves the frame,
 * the preview and the controller's selection together.
 */
#include "shared/shop/ShopView.h"

#include <algorithm>

#include "engine/data/Instantiate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "shared/shop/ShopController.h"

namespace QuorlinCommon::Shop {

void ShopView::Awake() { MakeParts(); }

// A screen kept hidden in its scene wakes on its first Show, after the controller opened.
void ShopView::MakeParts() {
  // Awake and Show both come here. The flag keeps the second call from making another drawer and
  // from setting a chosen category back to the default.
  if (made_) return;
  made_ = true;
  if (itemPreviewDrawerPrefab) {
    Engine::GameObject& drawer = Engine::Instantiate(*itemPreviewDrawerPrefab);
    itemPreviewDrawer = drawer.GetComponent<ItemPreviewDrawer>();
  }
  if (auto* pager = scrollPager.Get()) scrollRect = pager->GetComponent<Engine::Ui::ScrollRect>();
  shopInventoryCategory = defaultShopInventoryCategory;
}

void ShopView::OnDestroy() {
  if (following_)
    if (auto* pager = scrollPager.Get()) pager->OnSelectionPageChangedEvent.Leave(this, &ShopView::OnPageChanged);
  // The controller is closed only while this view is the one it holds, so one that is already
  // closed or serves another view is left alone.
  if (shopController && shopController->View() == this) shopController->Close();
  if (auto* drawer = itemPreviewDrawer.Get()) Engine::Destroy(&drawer->gameObject());
}

void ShopView::Construct(std::shared_ptr<ShopController> controller, ShopShowroomPage::ObjectPool& pagePool) {
  shopController = std::move(controller);
  shopShowroomPagePool = &pagePool;
}

void ShopView::Show() {
  // The parts come before Open, which hands this view to the controller: a FillContentList call
  // needs the drawer, and ShopInventoryCategory has to hold the default by then.
  MakeParts();
  shopController->Open(*this);
  gameObject().SetActive(true);
  // Without following_, a second Show with no Hide between would join the pager twice and report
  // each page change twice.
  if (auto* pager = scrollPager.Get(); pager && !following_) {
    pager->OnSelectionPageChangedEvent.Join(this, &ShopView::OnPageChanged);
    following_ = true;
  }
}

void ShopView::Hide() {
  // The pager is left before the pages are recycled, so that emptying it does not reach the
  // listener as page changes.
  if (auto* pager = scrollPager.Get(); pager && following_) pager->OnSelectionPageChangedEvent.Leave(this, &ShopView::OnPageChanged);
  following_ = false;
  RecycleShowroomPages();
  shopController->Close();
  if (auto* drawer = itemPreviewDrawer.Get()) drawer->Invalidate();
  gameObject().SetActive(false);
}

void ShopView::OnUnlockClicked() {
  if (auto* cell = selectedShopListElement.Get()) shopController->UnlockItem(cell->Item());
}

void ShopView::OnUnlockRandomWithReward() { shopController->UnlockRandomWithReward(); }

void ShopView::OnInventoryCategorySelected(const std::string& id) {
  if (id == shopInventoryCategory) return;
  shopInventoryCategory = id;
  shopController->SelectInventoryCategory(id);
  if (auto* listener = shopViewListener.Get()) listener->OnInventoryCategorySelected(id);
}

void ShopView::SelectItem(const IShopItem& item) {
  auto kind = std::find_if(shopShowroomPages.begin(), shopShowroomPages.end(),
                           [&](const auto& k) { return k.first == item.CategoryId(); });
  if (kind == shopShowroomPages.end()) return;
  for (const auto& page : kind->second)
    if (auto* p = page.Get())
      if (ShopListElement* cell = p->TryGet(item)) {
        SelectElement(*cell);
        return;
      }
}

void ShopView::SelectElement(ShopListElement& element) {
  // A tap on the cell already selected ends here: no new preview, and neither the controller nor
  // the listener is told again.
  if (selectedShopListElement.Get() == &element) return;
  if (auto* previous = selectedShopListElement.Get()) previous->Select(false);
  // Stored before the controller and the listener are told, so that SelectedElement already gives
  // the new cell if they ask for it.
  selectedShopListElement = &element;
  element.Select(true);
  if (auto* drawer = itemPreviewDrawer.Get()) drawer->DrawPreview(element.Item());
  shopController->OnItemSelected(element.Item());
  if (auto* listener = shopViewListener.Get()) listener->OnSelectShopListElement(shopInventoryCategory, element);
}

void ShopView::FillContentList(const ShopModel::CategorizedGoods& categorized, const std::shared_ptr<IShopItem>& selectedItem) {
  if (auto* drawer = itemPreviewDrawer.Get()) drawer->DrawPreview(selectedItem);
  // The old pages go back first, so the pool can hand them out again below. This also clears the
  // selection, which stays empty if no good matches.
  RecycleShowroomPages();
  int selectedPage = 0;
  for (const auto& [category, goods] : categorized) {
    ShopShowroomPage* current = nullptr;
    for (const auto& good : goods) {
      // The match is by pointer, unlike SelectItem's match by id, so selectedItem has to be one of
      // the objects in the lists to get the frame.
      const bool isSelected = good == selectedItem;
      ShopListElement* cell = nullptr;
      // current is null at the start of each category, so the first good always opens a new page.
      // With 6 cells to a page, categories of 8 and 3 goods give pages of 6, 2 and 3 cells; a
      // category without goods gives none.
      if (!current || !current->BoundedAddElement(good, isSelected, cell)) {
        if (auto* indicator = pageIndicator.Get()) indicator->AddPage();
        current = &shopShowroomPagePool->Spawn(scrollPager.Get());
        Connect(*current);
        current->AddElement(good, isSelected, cell);
        PagesOf(category).emplace_back(current);
      }
      if (isSelected) {
        selectedShopListElement = cell;
        // The indicator has just counted this cell's page, so the last index is the right one: in
        // the example above the seventh good makes the count 2 and the page 1.
        if (auto* indicator = pageIndicator.Get()) selectedPage = indicator->Count() - 1;
      }
    }
  }
  if (auto* indicator = pageIndicator.Get()) indicator->SelectPage(selectedPage);
  if (auto* listener = shopViewListener.Get()) listener->OnShopInventoryUpdated();
}

void ShopView::Connect(ShopShowroomPage& page) {
  page.SelectItem.Join(this, &ShopView::SelectElement);
  if (auto* scroll = scrollRect.Get()) {
    // Drags that begin on a cell are handed to the scroll view, so that a swipe over the cells
    // still moves the pages.
    Engine::Handle<Engine::Ui::ScrollRect> view(scroll);
    page.OnBeginDragEvent.Join([view](Engine::Ui::PointerEventData& e) { if (auto* s = view.Get()) s->OnBeginDrag(e); });
    page.OnDragEvent.Join([view](Engine::Ui::PointerEventData& e) { if (auto* s = view.Get()) s->OnDrag(e); });
    page.OnEndDragEvent.Join([view](Engine::Ui::PointerEventData& e) { if (auto* s = view.Get()) s->OnEndDrag(e); });
  }
}

// The pages are despawned before the list is cleared, as shopShowroomPages is the view's only
// record of the pages it has taken from the pool.
void ShopView::RecycleShowroomPages() {
  for (auto& [category, pages] : shopShowroomPages)
    for (const auto& page : pages)
      if (auto* p = page.Get()) shopShowroomPagePool->Despawn(*p);
  if (auto* indicator = pageIndicator.Get()) indicator->Clear();
  shopShowroomPages.clear();
  selectedShopListElement = nullptr;
  if (auto* pager = scrollPager.Get()) pager->RemoveAllChildren();
}

std::vector<Engine::Handle<ShopShowroomPage>>& ShopView::PagesOf(std::int32_t category) {
  auto kind = std::find_if(shopShowroomPages.begin(), shopShowroomPages.end(), [&](const auto& k) { return k.first == category; });
  // A new category goes to the end, which keeps the groups in the order OnPageChanged counts them.
  // The returned reference holds only until the next insertion.
  if (kind == shopShowroomPages.end()) kind = shopShowroomPages.insert(shopShowroomPages.end(), {category, {}});
  return kind->second;
}

void ShopView::OnPageChanged(int page) {
  auto* listener = shopViewListener.Get();
  if (!listener || shopShowroomPages.empty()) return;
  // The pager counts pages across every kind: report the kind the page belongs to.
  int first = 0;
  // first is the number of the group's first page. With groups of 2 and 1 pages, page 2 fails 2 <
  // 0 + 2, first becomes 2, and 2 < 2 + 1 picks the second group.
  for (const auto& [category, pages] : shopShowroomPages) {
    if (page < first + static_cast<int>(pages.size())) {
      listener->OnPageChanged(page, category);
      return;
    }
    first += static_cast<int>(pages.size());
  }
  // A page number past the last group is reported with the last category.
  listener->OnPageChanged(page, shopShowroomPages.back().first);
}

}  // namespace QuorlinCommon::Shop
