#pragma once
#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "ui/windows/BaseWindowView.h"

namespace UI::Windows {

/// The no-ads window's view: any click on its own area, whatever the button or the place, is
/// raised as Close.
class NoAdsWindowView final : public BaseWindowView, public Engine::Ui::IPointerClickHandler {
 public:
  NoAdsWindowView() { Close.Join([] {}); }

  void OnPointerClick(Engine::Ui::PointerEventData&) override { Close(); }

  // Starts with one observer that does nothing.
  Engine::Event<> Close;
};

}  // namespace UI::Windows
