#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "shared/common/MaskableProgress.h"

namespace QuorlinCommon::Quest::RowView {

// Small drawing steps the quest rows and the extra-reward box share.

/// Shows or hides the object of a designer reference; an empty reference is skipped.
template <typename T>
void SetShown(const Engine::Handle<T>& part, bool shown) {
  if (T* found = part.Get()) {
    if constexpr (std::is_same_v<T, Engine::GameObject>) found->SetActive(shown);
    else found->gameObject().SetActive(shown);
  }
}

/// "progress/target" with the progress clamped to 0..target.
inline std::string ProgressLabel(std::int32_t progress, std::int32_t target) {
  const std::int32_t shown = progress < 0 ? 0 : (progress > target ? target : progress);
  return std::to_string(shown) + "/" + std::to_string(target);
}

/// Fills a bar with progress / target (real division, unclamped) and labels it.
inline void DrawBar(const Engine::Handle<UI::Widgets::MaskableProgress>& bar, float fraction, const std::string& label) {
  if (auto* progress = bar.Get()) {
    progress->DrawProgress(fraction);
    progress->DrawLabel(label);
  }
}

inline float Fraction(std::int32_t progress, std::int32_t target) {
  return static_cast<float>(progress) / static_cast<float>(target);
}

}  // namespace QuorlinCommon::Quest::RowView
