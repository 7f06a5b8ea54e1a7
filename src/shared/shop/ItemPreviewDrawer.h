#pragma once
#include <memory>

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "shared/shop/IPreviewableItem.h"

namespace QuorlinCommon::Shop {

/// Shows the selected item in 3D: a copy of its preview template at the origin of Root.
class ItemPreviewDrawer final : public Engine::Component {
 public:
  /// Replaces the preview when `item` is another item; null clears it.
  void DrawPreview(std::shared_ptr<IPreviewableItem> item);
  /// Destroys the preview object (the item is still remembered).
  void Invalidate();
  void Destroy() { Invalidate(); }

  Engine::GameObject* CurrentView() const { return _currentView.Get(); }
  const std::shared_ptr<IPreviewableItem>& CurrentItem() const { return _currentItem; }

  static void Describe(Engine::Fields<ItemPreviewDrawer>& f) { f.Field("Root", &ItemPreviewDrawer::Root); }

  // Designer field: where previews are placed.
  Engine::Handle<Engine::Transform> Root;

 private:
  Engine::Handle<Engine::GameObject> _currentView;
  std::shared_ptr<IPreviewableItem> _currentItem;
};

}  // namespace QuorlinCommon::Shop
