#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Fields.h"
#include "engine/data/TemplateDef.h"

namespace UI::Widgets {

/// Tuning of the coin that flies from a picked-up coin to the HUD's counter (designer data).
struct CoinWidgetSettings {
  /// The flying icon's template, a UI rectangle.
  Engine::AssetRef<const Engine::TemplateDef> CoinWidgetPrefab;
  /// Seconds of game time from the pickup to the arrival.
  float Duration = 0.5f;
  /// The ease of the icon's shrink to nothing on its way (no keys: linear).
  Engine::AnimationCurve ScaleCurve;

  static void Describe(Engine::Fields<CoinWidgetSettings>& f) {
    f.Field("CoinWidgetPrefab", &CoinWidgetSettings::CoinWidgetPrefab)
        .Field("Duration", &CoinWidgetSettings::Duration)
        .Field("ScaleCurve", &CoinWidgetSettings::ScaleCurve);
  }
};

}  // namespace UI::Widgets
