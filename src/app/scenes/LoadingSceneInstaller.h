#pragma once
#include "app/scenes/LoadingBarWidget.h"
#include "app/scenes/LoadingSceneIniter.h"
#include "engine/core/Error.h"
#include "engine/data/Fields.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Core::Scenes {

/// The loading scene's composition: its bar, from the scene, and its flow object, made when the
/// scene starts.
struct LoadingSceneInstaller final : Engine::Di::Installer {
  LoadingBarWidget* loadingBarWidget = nullptr;

  void InstallBindings(Engine::Di::Container& c) override {
    if (!loadingBarWidget)
      throw Engine::Error("LoadingSceneInstaller has no loadingBarWidget: point it at the loading scene's bar");
    c.Bind<LoadingBarWidget>().FromInstance(*loadingBarWidget);
    c.BindInterfacesTo<LoadingSceneIniter>().AsSingle().NonLazy();
  }

  static void Describe(Engine::Fields<LoadingSceneInstaller>& f) {
    f.Field("loadingBarWidget", &LoadingSceneInstaller::loadingBarWidget);
  }
};

}  // namespace Core::Scenes
