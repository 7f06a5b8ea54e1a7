#include "ui/screens/UiSceneInstaller.h"

#include "app/support/SupportMessenger.h"
#include "engine/di/Container.h"
#include "ui/screens/GameScreenWindowModel.h"
#include "ui/screens/HudController.h"
#include "ui/screens/HudModel.h"
#include "ui/screens/HudView.h"
#include "ui/screens/LoseWindowModel.h"
#include "ui/screens/MainScreenWindowModel.h"
#include "ui/screens/VictoryWindowModel.h"
#include "ui/widgets/CoinWidgetController.h"
#include "ui/widgets/CoinWidgetLinker.h"
#include "ui/widgets/CoinWidgetProvider.h"
#include "ui/widgets/CoinWidgetSettings.h"

namespace UI::Windows {

void UiSceneInstaller::InstallBindings(Engine::Di::Container& c) {
  // Under its initialisation interface too: the region lookup starts with the scene.
  c.BindInterfacesAndSelfTo<Support::SupportMessenger>().AsSingle();
  c.Bind<MainScreenWindowModel>().AsSingle();
  c.Bind<GameScreenWindowModel>().AsSingle();
  c.Bind<VictoryWindowModel>().AsSingle();
  c.Bind<LoseWindowModel>().AsSingle();
  c.Bind<UI::Hud::HudView>().FromComponentInHierarchy().AsSingle();
  c.Bind<UI::Hud::HudModel>().AsSingle();
  c.BindInterfacesAndSelfTo<UI::Hud::HudController>().AsSingle();
  if (!coinWidgetLinker) return;  // a UI without flying coins (a screen's test): pickups are never paid
  c.Bind<UI::Widgets::CoinWidgetLinker>().FromInstance(*coinWidgetLinker);
  c.BindInterfacesAndSelfTo<UI::Widgets::CoinWidgetController>().AsSingle();
}

}  // namespace UI::Windows
