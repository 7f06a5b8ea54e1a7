#include "game/track/TriggeredObject.h"

#include "engine/scene/GameObject.h"
#include "game/track/TriggerHandler.h"

namespace Game::Level {

void TriggeredObject::OnTriggerEnter(Engine::Collider& other) {
  auto* handler = other.gameObject().GetComponent<Common::TriggerHandler>();
  if (!handler) return;  // a cut piece of stick, a loose coin...
  auto* own = GetComponent<Engine::Collider>();
  if (!own) return;
  handler->Trigger(*own, triggerType_);
}

}  // namespace Game::Level
