#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Game {

/// Registers the session's components that level templates and the character hold, under their
/// class names: "LevelView", "TriggerHandler", "Obstacle", "GiveObject", "CoinObject",
/// "PhysicsCoinObject", "DeadZone", "FinishZone", "RoofJumpZone", "StartJumpUsingStickZone",
/// "FinishJumpUsingStickZone".
void RegisterSessionComponents(Engine::ComponentRegistry& registry);

}  // namespace Game
