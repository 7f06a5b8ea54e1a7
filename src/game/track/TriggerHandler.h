#pragma once
#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "game/track/TriggerType.h"

namespace Engine {
class Collider;
}

namespace Game::Common {

/// The receiving end of level-object reports, placed on the character's body and on its stick.
/// A level object whose trigger volume the collider of this object entered calls Trigger with
/// its own collider and its kind; the player controller listens and tells the two apart.
/// Reports arrive on the frame thread, after the physics step that saw the touch.
class TriggerHandler final : public Engine::Component {
 public:
  /// Starts with one observer that does nothing.
  TriggerHandler();

  /// Raises OnOtherTriggered(other, type): `other` is the level object's collider.
  void Trigger(Engine::Collider& other, Enums::TriggerType type);

  Engine::Event<Engine::Collider&, Enums::TriggerType> OnOtherTriggered;

  /// No designer fields.
  static void Describe(Engine::Fields<TriggerHandler>&) {}
};

}  // namespace Game::Common
