/*
 * Draws a bar by setting the filler's size to a share of the measured full size, and writes the
 * matching percentage. Each draw first makes sure a size has been measured, since the filler's
 * width is computed from it. Unlinked designer fields are skipped, so a bar may go without a
 * label.
 */
#include "shared/common/MaskableProgress.h"

#include <cmath>
#include <cstdio>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace UI::Widgets {

namespace {
// A width below this has not been measured yet (a layout that had not run).
constexpr float kUnmeasured = 0.1f;
}  // namespace

void MaskableProgress::DrawProgress(float percentage) {
  CheckSizeParams();
  FillProgress(percentage);
  if (ScoreLabel) ScoreLabel->SetText(PercentText(percentage));
}

void MaskableProgress::DrawLabel(const std::string& label) {
  if (ScoreLabel) ScoreLabel->SetText(label);
}

std::string MaskableProgress::PercentText(float percentage) {
  double percent = static_cast<double>(percentage) * 100.0;
  // Written as a negated comparison because every comparison with NaN is false; a plain "percent
  // <= 0" would let NaN through.
  if (!(percent > 0.0)) percent = 0.0;  // NaN too
  if (percent > 100.0) percent = 100.0;
  // Rounding comes before the choice of format: 0.9996 gives 1000 tenths and prints "100%", not
  // "100.0%", while 0.3333 gives 333 and prints "33.3%".
  const double tenths = std::round(percent * 10.0);  // one optional decimal, halves away from zero
  char text[16];
  if (std::fmod(tenths, 10.0) == 0.0)
    std::snprintf(text, sizeof text, "%.0f%%", tenths / 10.0);
  else
    std::snprintf(text, sizeof text, "%.1f%%", tenths / 10.0);
  return text;
}

void MaskableProgress::Describe(Engine::Fields<MaskableProgress>& f) {
  f.Field("Original", &MaskableProgress::Original)
      .Field("Filler", &MaskableProgress::Filler)
      .Field("ScoreLabel", &MaskableProgress::ScoreLabel);
}

void MaskableProgress::SetupParams() {
  if (!Original) return;
  const Engine::Vector2 size = Original->sizeDelta();
  _width = size.x;
  _height = size.y;
}

void MaskableProgress::CheckSizeParams() {
  // Only the width decides; once it is measured, later changes to Original are not picked up here.
  if (std::fabs(_width) < kUnmeasured) SetupParams();
}

void MaskableProgress::FillProgress(float percentage) {
  if (Filler) Filler->SetSizeDelta({_width * percentage, _height});
}

}  // namespace UI::Widgets
