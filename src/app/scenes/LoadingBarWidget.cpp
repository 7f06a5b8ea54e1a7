/*
 * Moves a fill towards successive targets with one tween that reads the current value, writes each
 * step back and, when a target of 1 is reached, tells the observers.
 */
#include "app/scenes/LoadingBarWidget.h"

#include "engine/tween/TweenTimeline.h"
#include "engine/ui/Slider.h"

namespace Core::Scenes {

LoadingBarWidget::LoadingBarWidget() { OnProgressBarFilled.Join([] {}); }

void LoadingBarWidget::UpdateProgress(float fillAmount) {
  // Stopped first, so that two animations never write the fill at once; the new one starts from
  // wherever the old one left it.
  filling_.Kill();
  filling_ = Engine::TweenTimeline::Current()
                 .To([this] { return Fill(); }, [this](float value) { SetFill(value); }, fillAmount,
                     fillingAnimationDuration)
                 .SetEase(Engine::Ease::InCubic)
                 .SetTarget(*this)  // stops, silently, when the bar goes with its scene
                 .OnComplete([this, fillAmount] {
                   if (fillAmount >= 1.0f) OnProgressBarFilled();
                 });
}

void LoadingBarWidget::Describe(Engine::Fields<LoadingBarWidget>& f) {
  f.Field("fillingAnimationDuration", &LoadingBarWidget::fillingAnimationDuration)
      .Field("slider", &LoadingBarWidget::slider);
}

float LoadingBarWidget::Fill() const { return slider ? slider->value() : fill_; }

void LoadingBarWidget::SetFill(float value) {
  // Kept in step with the slider, so Fill() still has the last value if the slider goes.
  fill_ = value;
  if (slider) slider->SetValue(value);
}

}  // namespace Core::Scenes
