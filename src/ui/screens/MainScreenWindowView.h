#pragma once
#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/windows/BaseWindowView.h"

namespace UI::Windows {

/// The main screen's view: the play, settings and contact-us buttons, whose clicks it raises as
/// its own lists, and the settings panel that slides open and shut.
class MainScreenWindowView final : public BaseWindowView {
 public:
  MainScreenWindowView();

  /// Stops a running panel animation, then scales the panel's X to 1 (open) or 0 (shut) over
  /// settingsPanelAnimationDuration seconds; Y and Z stay.
  void SetSettingsPanelActive(bool isActive);

  static void Describe(Engine::Fields<MainScreenWindowView>& f) {
    f.Field("settingsPanelAnimationDuration", &MainScreenWindowView::settingsPanelAnimationDuration)
        .Field("playButton", &MainScreenWindowView::playButton)
        .Field("settingsButton", &MainScreenWindowView::settingsButton)
        .Field("contactUsButton", &MainScreenWindowView::contactUsButton)
        .Field("settingsPanel", &MainScreenWindowView::settingsPanel);
  }

  // Each starts with one observer that does nothing.
  Engine::Event<> PlayButtonClick;
  Engine::Event<> SettingsButtonClick;
  Engine::Event<> ContactUsButtonClick;

  // Designer fields.
  float settingsPanelAnimationDuration = 0.3f;
  Engine::Handle<Engine::Ui::Button> playButton;
  Engine::Handle<Engine::Ui::Button> settingsButton;
  Engine::Handle<Engine::Ui::Button> contactUsButton;
  Engine::Handle<Engine::Ui::RectTransform> settingsPanel;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnPlayButtonClick();
  void OnSettingsButtonClick();
  void OnContactUsButtonClick();

  Engine::Tween panelTween_;
};

}  // namespace UI::Windows
