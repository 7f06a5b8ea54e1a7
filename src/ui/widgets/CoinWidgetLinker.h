#pragma once
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"

namespace UI::Widgets {

/// Where the UI scene's flying coins live and where they fly to; bound as an instance by the UI
/// scene's composition.
class CoinWidgetLinker final : public Engine::Component {
 public:
  /// The rectangle that receives the flying icons (null when the designer left it out).
  Engine::Ui::RectTransform* Container() const { return container.Get(); }
  /// The rectangle at the HUD's coin counter.
  Engine::Ui::RectTransform* TargetRect() const { return targetRect.Get(); }

  /// Designer fields: "container", "targetRect".
  static void Describe(Engine::Fields<CoinWidgetLinker>& f) {
    f.Field("container", &CoinWidgetLinker::container).Field("targetRect", &CoinWidgetLinker::targetRect);
  }

  // Designer fields.
  Engine::Handle<Engine::Ui::RectTransform> container;
  Engine::Handle<Engine::Ui::RectTransform> targetRect;
};

}  // namespace UI::Widgets
