#pragma once
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"

namespace UI::Windows {

class ShopHost;

/// The main screen's shop button: opens the shop screen over the main screen.
class ShopButton final : public Engine::Component {
 public:
  void Construct(ShopHost& shopHost);

  static void Describe(Engine::Fields<ShopButton>& f) { f.Field("button", &ShopButton::button); }

  // Designer field.
  Engine::Handle<Engine::Ui::Button> button;

 protected:
  void OnDestroy() override;

 private:
  void Open();

  ShopHost* shopHost_ = nullptr;
};

}  // namespace UI::Windows
