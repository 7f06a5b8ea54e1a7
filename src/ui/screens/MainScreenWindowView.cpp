/*
 * Raises button clicks as the view's own events and animates the settings panel. The constructor
 * gives each event an empty observer, Awake joins the buttons and OnDestroy leaves them, skipping
 * unset ones. Panel animations share one tween member, so a new one replaces the last.
 */
#include "ui/screens/MainScreenWindowView.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TweenTimeline.h"

namespace UI::Windows {

MainScreenWindowView::MainScreenWindowView() {
  for (Engine::Event<>* e : {&PlayButtonClick, &SettingsButtonClick, &ContactUsButtonClick}) e->Join([] {});
}

void MainScreenWindowView::Awake() {
  if (auto* b = playButton.Get()) b->onClick.Join(this, &MainScreenWindowView::OnPlayButtonClick);
  if (auto* b = settingsButton.Get()) b->onClick.Join(this, &MainScreenWindowView::OnSettingsButtonClick);
  if (auto* b = contactUsButton.Get()) b->onClick.Join(this, &MainScreenWindowView::OnContactUsButtonClick);
}

void MainScreenWindowView::OnDestroy() {
  if (auto* b = playButton.Get()) b->onClick.Leave(this, &MainScreenWindowView::OnPlayButtonClick);
  if (auto* b = settingsButton.Get()) b->onClick.Leave(this, &MainScreenWindowView::OnSettingsButtonClick);
  if (auto* b = contactUsButton.Get()) b->onClick.Leave(this, &MainScreenWindowView::OnContactUsButtonClick);
}

void MainScreenWindowView::OnPlayButtonClick() { PlayButtonClick(); }
void MainScreenWindowView::OnSettingsButtonClick() { SettingsButtonClick(); }
void MainScreenWindowView::OnContactUsButtonClick() { ContactUsButtonClick(); }

void MainScreenWindowView::SetSettingsPanelActive(bool isActive) {
  // Stopped before the new tween is stored, so that two animations do not pull the same scale in
  // opposite directions after quick clicks.
  panelTween_.Kill();
  Engine::Ui::RectTransform* panel = settingsPanel.Get();
  if (!panel) return;
  // The whole duration is passed wherever the panel stands: at 0.3, shutting it from an X of 0.5
  // still takes 0.3 seconds.
  panelTween_ = Engine::TweenTimeline::Current().ScaleX(panel->transform(), isActive ? 1.0f : 0.0f,
                                                        settingsPanelAnimationDuration);
}

}  // namespace UI::Windows
