#pragma once
#include <string>

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Engine::Ui {
class RectTransform;
class Text;
}  // namespace Engine::Ui

namespace UI::Widgets {

/// A progress bar drawn by resizing a filler against the full size of an original rectangle,
/// with a percentage label. The full size is measured when the component is enabled, and again
/// on the next draw while it still reads as unmeasured (a layout that came later).
class MaskableProgress final : public Engine::Component {
 public:
  /// Draws `percentage` (a fraction, 1 = full): the filler gets that share of the full width,
  /// unclamped (1.5 draws it half as wide again, -0.2 gives it a negative width), and the label
  /// reads the share in percent, clamped to 0..100, with at most one decimal ("33.3%", "50%").
  void DrawProgress(float percentage);
  /// Writes `label` in place of the percentage.
  void DrawLabel(const std::string& label);

  /// The label's text for `percentage`, as DrawProgress writes it.
  static std::string PercentText(float percentage);

  /// Designer fields: "Original", "Filler", "ScoreLabel".
  static void Describe(Engine::Fields<MaskableProgress>& f);

  // Designer fields.
  Engine::Handle<Engine::Ui::RectTransform> Original;  // gives the full size
  Engine::Handle<Engine::Ui::RectTransform> Filler;    // resized to the progress
  Engine::Handle<Engine::Ui::Text> ScoreLabel;

 protected:
  void OnEnable() override { SetupParams(); }

 private:
  void SetupParams();
  void CheckSizeParams();
  void FillProgress(float percentage);

  // The full size, 0 until measured.
  float _width = 0.0f;
  float _height = 0.0f;
};

}  // namespace UI::Widgets
