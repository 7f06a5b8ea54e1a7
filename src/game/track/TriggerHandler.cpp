/*
 * Passes each reported touch straight on to the observers of one event, keeping no record.
 */
#include "game/track/TriggerHandler.h"

namespace Game::Common {

TriggerHandler::TriggerHandler() {
  OnOtherTriggered.Join([](Engine::Collider&, Enums::TriggerType) {});
}

void TriggerHandler::Trigger(Engine::Collider& other, Enums::TriggerType type) { OnOtherTriggered(other, type); }

}  // namespace Game::Common
