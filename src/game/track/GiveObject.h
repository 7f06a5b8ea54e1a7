#pragma once
#include <string>

#include "game/track/TriggeredObject.h"

namespace UI::Widgets {
class FloatingTextGenerator;
}

namespace Game::Level::Objects {

/// A pickup that lengthens the stick: every collider entering it shows "+1" above it, then the
/// touch is reported; the character grows its stick by AdditiveScaleX (body only) and destroys
/// the pickup.
class GiveObject final : public TriggeredObject {
 public:
  GiveObject() : TriggeredObject(Enums::TriggerType::GiveObject) {}

  /// Injection method, run when the level is instantiated.
  void Constructor(UI::Widgets::FloatingTextGenerator& floatingTextGenerator);

  /// "+1" above the pickup, then the report.
  void OnTriggerEnter(Engine::Collider& other) override;
  /// Shows `text` yOffsetFT above the pickup.
  void ShowFT(const std::string& text);

  /// Designer fields: "selfCollider", "yOffsetFT", "AdditiveScaleX".
  static void Describe(Engine::Fields<GiveObject>& f) {
    DescribeBase(f);
    f.Field("yOffsetFT", &GiveObject::yOffsetFT).Field("AdditiveScaleX", &GiveObject::AdditiveScaleX);
  }

  // Designer fields.
  float yOffsetFT = 0.0f;           // height of the floating text above the pickup
  float AdditiveScaleX = 0.5f;      // how much the stick grows

 private:
  UI::Widgets::FloatingTextGenerator* floatingTextGenerator = nullptr;
};

}  // namespace Game::Level::Objects
