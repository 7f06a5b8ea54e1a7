#pragma once
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace Game::Scales {
class ScalesController;
}

namespace Game::Levels {

/// The component on a level template's root: where the character starts and which scales end
/// the level. Both are designer references into the same template.
class LevelView final : public Engine::Component {
 public:
  /// Designer fields: "PlayerSpawnPoint" (an object of the level), "ScalesController" (the
  /// object holding the level's scales).
  static void Describe(Engine::Fields<LevelView>& f);

  // Designer fields.
  Engine::Handle<Engine::Transform> PlayerSpawnPoint;          // where the character is created
  Engine::Handle<Scales::ScalesController> ScalesController;   // the finish scales
};

}  // namespace Game::Levels
