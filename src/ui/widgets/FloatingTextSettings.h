#pragma once
#include "engine/data/AssetRef.h"
#include "engine/data/Fields.h"
#include "engine/data/TemplateDef.h"

namespace UI::Widgets {

/// Tuning of the floating texts shown in the world (designer data).
struct FloatingTextSettings {
  /// Seconds of game time a text lives.
  float Lifetime = 1.0f;
  /// The text's template; its root carries a FloatingTextView.
  Engine::AssetRef<const Engine::TemplateDef> Prefab;

  static void Describe(Engine::Fields<FloatingTextSettings>& f) {
    f.Field("Lifetime", &FloatingTextSettings::Lifetime).Field("Prefab", &FloatingTextSettings::Prefab);
  }
};

}  // namespace UI::Widgets
