#pragma once
#include "engine/data/Fields.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "ui/screens/QuestHost.h"

namespace UI::Windows {

/// Binds the game's quest host in the scene that holds the quest module (after its installers).
class QuestHostInstaller final : public Engine::Di::Installer {
 public:
  void InstallBindings(Engine::Di::Container& c) override { c.BindInterfacesAndSelfTo<QuestHost>().AsSingle(); }
  static void Describe(Engine::Fields<QuestHostInstaller>&) {}
};

}  // namespace UI::Windows
