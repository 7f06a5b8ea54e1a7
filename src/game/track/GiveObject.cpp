/*
 * Shows a floating text when a collider enters the pickup, then lets the base class report the
 * touch.
 */
#include "game/track/GiveObject.h"

#include "engine/core/Error.h"
#include "ui/widgets/FloatingTextGenerator.h"

namespace Game::Level::Objects {

void GiveObject::Constructor(UI::Widgets::FloatingTextGenerator& generator) { floatingTextGenerator = &generator; }

void GiveObject::OnTriggerEnter(Engine::Collider& other) {
  // The text takes its place from this object's transform, so it precedes the report, whose
  // handling destroys the pickup.
  ShowFT("+1");
  TriggeredObject::OnTriggerEnter(other);
}

void GiveObject::ShowFT(const std::string& text) {
  if (!floatingTextGenerator) throw Engine::Error("GiveObject was not injected: build the level through the container");
  floatingTextGenerator->SpawnFTWith(transform(), yOffsetFT, text);
}

}  // namespace Game::Level::Objects
