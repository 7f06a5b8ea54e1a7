/*
 * Hands over to the loading scene as soon as its flow runs.
 */
#include "app/scenes/SplashSceneIniter.h"

#include "app/scenes/SceneLoader.h"

namespace Core::Scenes {

void SplashSceneIniter::RunSceneFlow() { SceneLoader.LoadScene(SceneLoader.GetSceneNameByType(SceneType::Loading)); }

}  // namespace Core::Scenes
