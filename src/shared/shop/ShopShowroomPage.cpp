/*
 * Fills a page with cells and passes their taps and drags on as the page's own events. Construct
 * has to run before a cell is added, as it supplies the cell factory and the page size. An added
 * cell is created, connected and then kept in shopItemViews, which the lookups and Unbind walk.
 * The pool shows the page on spawn and empties it on despawn.
 */
#include "shared/shop/ShopShowroomPage.h"

#include "engine/scene/GameObject.h"
#include "shared/shop/ShopConfiguration.h"

namespace QuorlinCommon::Shop {

void ShopShowroomPage::Construct(ShopListElement::Factory& factory, ShopConfiguration& configuration) {
  shopListElementPool = &factory;
  maxElementsPerPage = configuration.maxItemsPerPage;
}

bool ShopShowroomPage::BoundedAddElement(const std::shared_ptr<IShopItem>& item, bool isSelected, ShopListElement*& element) {
  element = nullptr;
  // With a page size of 6 the seventh call finds 6 cells and is refused. AddElement itself checks
  // no limit.
  if (static_cast<std::int32_t>(shopItemViews.size()) >= maxElementsPerPage) return false;
  AddElement(item, isSelected, element);
  return true;
}

void ShopShowroomPage::AddElement(const std::shared_ptr<IShopItem>& item, bool isSelected, ShopListElement*& element) {
  element = shopListElementPool->Create(item, &transform());
  if (isSelected) element->Select(true);
  Connect(*element);
  shopItemViews.emplace_back(element);
}

void ShopShowroomPage::Connect(ShopListElement& element) {
  // The observer keeps a handle and looks the cell up at the tap, so a cell that is gone by then
  // raises nothing.
  Engine::Handle<ShopListElement> cell(&element);
  element.SelectItem.Join([this, cell](const std::shared_ptr<IShopItem>&) {
    if (auto* e = cell.Get()) SelectItem(*e);
  });
  element.OnBeginDragEvent.Join([this](Engine::Ui::PointerEventData& e) { OnBeginDragEvent(e); });
  element.OnDragEvent.Join([this](Engine::Ui::PointerEventData& e) { OnDragEvent(e); });
  element.OnEndDragEvent.Join([this](Engine::Ui::PointerEventData& e) { OnEndDragEvent(e); });
}

ShopListElement* ShopShowroomPage::TryGet(const IShopItem& item) const {
  const std::string id = item.InventoryId();
  for (const auto& cell : shopItemViews)
    if (auto* e = cell.Get(); e && e->Item() && e->Item()->InventoryId() == id) return e;
  return nullptr;
}

void ShopShowroomPage::Unbind() {
  for (const auto& cell : shopItemViews)
    if (auto* e = cell.Get()) e->Dispose();
  shopItemViews.clear();
  gameObject().SetActive(false);
  // The pool hands this page out again, and ShopView joins its events at every spawn: observers
  // left here would be called beside the new ones.
  SelectItem.Clear();
  OnBeginDragEvent.Clear();
  OnEndDragEvent.Clear();
  OnDragEvent.Clear();
}

std::int32_t ShopShowroomPage::CategoryId() const {
  // Cells that are gone or hold no item are passed over, so the answer can come from a later cell
  // than the first.
  for (const auto& cell : shopItemViews)
    if (auto* e = cell.Get(); e && e->Item()) return e->Item()->CategoryId();
  return -1;
}

void ShopShowroomPage::ObjectPool::Reinitialize(Engine::Ui::HorizontalScrollSnap* pager, ShopShowroomPage& page) {
  if (pager) pager->AddChild(page.gameObject());
  page.gameObject().SetActive(true);
}

void ShopShowroomPage::ObjectPool::OnDespawned(ShopShowroomPage& page) {
  page.Unbind();
  ComponentMemoryPool::OnDespawned(page);
  if (auto* holder = holder_.Get()) page.transform().SetParent(holder, false);
}

}  // namespace QuorlinCommon::Shop
