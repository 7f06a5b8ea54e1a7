#pragma once
#include "app/scenes/SplashSceneIniter.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Core::Scenes {

/// The splash scene's composition: its flow object, made when the scene starts.
struct SplashSceneInstaller final : Engine::Di::Installer {
  void InstallBindings(Engine::Di::Container& c) override { c.BindInterfacesTo<SplashSceneIniter>().AsSingle().NonLazy(); }
};

}  // namespace Core::Scenes
