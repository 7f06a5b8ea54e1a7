/*
 * Ties each session component class to the text name the registry knows it by, in one function to
 * be run before a level template or character naming these components is built. The includes give
 * Register the complete class types.
 */
#include "game/session/RegisterSessionComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/player/camera/CameraLinker.h"
#include "game/session/CoinObject.h"
#include "game/session/DeadZone.h"
#include "game/session/FinishJumpUsingStickZone.h"
#include "game/session/FinishZone.h"
#include "game/session/GiveObject.h"
#include "game/session/LevelReward.h"
#include "game/session/LevelView.h"
#include "game/session/Obstacle.h"
#include "game/session/PhysicsCoinObject.h"
#include "game/session/RoofJumpZone.h"
#include "game/session/StartJumpUsingStickZone.h"
#include "game/session/TriggerHandler.h"
#include "shared/profile/BaseUserProfileModel.h"
#include "ui/widgets/CoinWidgetProvider.h"
#include "ui/widgets/FloatingTextGenerator.h"

namespace Game {

void RegisterSessionComponents(Engine::ComponentRegistry& registry) {
  // The name is a string literal of its own: renaming the class does not change it, while editing
  // the string changes the key that level templates have to use.
  registry.Register<Levels::LevelView>("LevelView");
  registry.Register<Common::TriggerHandler>("TriggerHandler");
  registry.Register<Level::Objects::Obstacle>("Obstacle");
  registry.Register<Level::Objects::GiveObject>("GiveObject");
  registry.Register<Level::Objects::CoinObject>("CoinObject");
  registry.Register<Level::Objects::PhysicsCoinObject>("PhysicsCoinObject");
  registry.Register<Level::Zones::DeadZone>("DeadZone");
  registry.Register<Level::Zones::FinishZone>("FinishZone");
  registry.Register<Level::Zones::RoofJumpZone>("RoofJumpZone");
  // This class and the next sit directly in Level, not in Level::Zones like the zones above.
  registry.Register<Level::StartJumpUsingStickZone>("StartJumpUsingStickZone");
  registry.Register<Level::FinishJumpUsingStickZone>("FinishJumpUsingStickZone");
}

}  // namespace Game
