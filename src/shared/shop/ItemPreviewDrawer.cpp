/*
 * Keeps at most one preview object: drawing another item destroys the old copy, instantiates the
 * new item's prefab if it has one, and remembers the item so that a repeated request can be told
 * apart.
 */
#include "shared/shop/ItemPreviewDrawer.h"

#include "engine/data/Instantiate.h"
#include "engine/scene/SceneManager.h"

namespace QuorlinCommon::Shop {

void ItemPreviewDrawer::DrawPreview(std::shared_ptr<IPreviewableItem> item) {
  if (item == _currentItem) return;
  Invalidate();
  if (item)
    if (std::shared_ptr<const Engine::TemplateDef> prefab = item->PreviewPrefab()) {
      // When Root resolves to nothing, the preview goes under this component's own transform.
      Engine::Transform* root = Root.Get() ? Root.Get() : &transform();
      Engine::GameObject& view = Engine::Instantiate(*prefab, root);
      view.transform().SetLocalPosition(Engine::Vector3::zero);
      _currentView = &view;
    }
  _currentItem = std::move(item);
}

void ItemPreviewDrawer::Invalidate() {
  if (auto* view = _currentView.Get()) Engine::Destroy(view);
  _currentView = nullptr;
}

}  // namespace QuorlinCommon::Shop
