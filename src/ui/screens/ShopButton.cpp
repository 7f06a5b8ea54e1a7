/*
 * Passes a scene button's click on to ShopHost::Open; Construct stores the host before joining the
 * handler that dereferences it.
 */
#include "ui/screens/ShopButton.h"

#include "ui/screens/ShopHost.h"

namespace UI::Windows {

void ShopButton::Construct(ShopHost& shopHost) {
  shopHost_ = &shopHost;
  if (auto* b = button.Get()) b->onClick.Join(this, &ShopButton::Open);
}

void ShopButton::OnDestroy() {
  if (auto* b = button.Get()) b->onClick.Leave(this, &ShopButton::Open);
}

void ShopButton::Open() { shopHost_->Open(); }

}  // namespace UI::Windows
