/*
 * Ties the names used in level templates to the track's component classes. The names leave out the
 * namespaces, which differ between the classes, so two components may not share a class name here.
 */
#include "game/track/TrackComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/track/CoinObject.h"
#include "game/track/DeadZone.h"
#include "game/track/FinishJumpUsingStickZone.h"
#include "game/track/FinishZone.h"
#include "game/track/GiveObject.h"
#include "game/track/LevelReward.h"
#include "game/track/Obstacle.h"
#include "game/track/PhysicsCoinObject.h"
#include "game/track/RoofJumpZone.h"
#include "game/track/StartJumpUsingStickZone.h"
#include "game/track/TriggerHandler.h"
#include "shared/common/CameraLinker.h"
#include "shared/profile/BaseUserProfileModel.h"
#include "ui/widgets/CoinWidgetProvider.h"
#include "ui/widgets/FloatingTextGenerator.h"

namespace Game {

void RegisterTrackComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Common::TriggerHandler>("TriggerHandler");
  // The component's name is "Obstacle", while the trigger kind it reports is written
  // "ObstacleObject"; the two are separate sets of names.
  registry.Register<Level::Objects::Obstacle>("Obstacle");
  registry.Register<Level::Objects::GiveObject>("GiveObject");
  registry.Register<Level::Objects::CoinObject>("CoinObject");
  // Unlike the other pickups it is no TriggeredObject: it answers solid collisions itself and
  // reports no trigger kind.
  registry.Register<Level::Objects::PhysicsCoinObject>("PhysicsCoinObject");
  registry.Register<Level::Zones::DeadZone>("DeadZone");
  registry.Register<Level::Zones::FinishZone>("FinishZone");
  registry.Register<Level::Zones::RoofJumpZone>("RoofJumpZone");
  registry.Register<Level::StartJumpUsingStickZone>("StartJumpUsingStickZone");
  registry.Register<Level::FinishJumpUsingStickZone>("FinishJumpUsingStickZone");
}

}  // namespace Game
