#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Game {

/// Registers the track's components that level templates and the character hold, under their
/// class names: "TriggerHandler", "Obstacle", "GiveObject", "CoinObject", "PhysicsCoinObject",
/// "DeadZone", "FinishZone", "RoofJumpZone", "StartJumpUsingStickZone",
/// "FinishJumpUsingStickZone".
void RegisterTrackComponents(Engine::ComponentRegistry& registry);

}  // namespace Game
