/*
 * Binds two designer field names to LevelView's handles; ScalesController.h supplies the type the
 * header only forward-declares.
 */
#include "game/session/LevelView.h"

#include "game/scales/ScalesController.h"

namespace Game::Levels {

void LevelView::Describe(Engine::Fields<LevelView>& f) {
  f.Field("PlayerSpawnPoint", &LevelView::PlayerSpawnPoint).Field("ScalesController", &LevelView::ScalesController);
}

}  // namespace Game::Levels
