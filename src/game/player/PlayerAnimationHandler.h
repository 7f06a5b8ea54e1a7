#pragma once
#include <string>

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace Game::Player {

/// Beside the character's animator: passes the landing clip's event "OnJumpStickEnd" back to
/// the code (the vault waits for it).
class PlayerAnimationHandler final : public Engine::Component, public Engine::IAnimationEventReceiver {
 public:
  /// Starts with one observer that does nothing.
  PlayerAnimationHandler();

  /// Raises OnJumpStickEndAnimation; the animation event at the end of the landing calls it.
  void OnJumpStickEnd();
  bool OnAnimationEvent(const std::string& name) override;

  /// The vault's landing animation has ended.
  Engine::Event<> OnJumpStickEndAnimation;

  /// No designer fields.
  static void Describe(Engine::Fields<PlayerAnimationHandler>&) {}
};

}  // namespace Game::Player
