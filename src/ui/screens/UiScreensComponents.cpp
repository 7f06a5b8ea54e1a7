/*
 * Pairs each screen component class with the string name the component registry knows it by. One
 * call adds the window views, the HUD views, the level label and the two settings switches.
 */
#include "ui/screens/UiScreensComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/session/LevelProgressDataDecorator.h"  // the injected types of the components below
#include "game/sound/SoundController.h"
#include "shared/common/VibrationController.h"
#include "ui/screens/AppUpdateWindowView.h"
#include "ui/screens/GameScreenWindowView.h"
#include "ui/screens/HudView.h"
#include "ui/screens/LevelNumberLabel.h"
#include "ui/screens/LoseWindowView.h"
#include "ui/screens/MainScreenWindowView.h"
#include "ui/screens/ResourceWidgetView.h"
#include "ui/screens/SoundToggle.h"
#include "ui/screens/VibrationToggle.h"
#include "ui/screens/VictoryWindowView.h"

namespace UI::Windows {

// The strings are data, separate from the class names: a class can be renamed freely, but a string
// changed here no longer matches templates or scenes that hold the old one.
void RegisterUiScreensComponents(Engine::ComponentRegistry& registry) {
  registry.Register<MainScreenWindowView>("MainScreenWindowView");
  registry.Register<GameScreenWindowView>("GameScreenWindowView");
  registry.Register<VictoryWindowView>("VictoryWindowView");
  registry.Register<LoseWindowView>("LoseWindowView");
  registry.Register<AppUpdateWindowView>("AppUpdateWindowView");
  // The name leaves out the namespace, so a class of the same short name elsewhere would need a
  // different string.
  registry.Register<UI::Hud::HudView>("HudView");
  registry.Register<UI::Hud::ResourceWidgetView>("ResourceWidgetView");
  registry.Register<LevelNumberLabel>("LevelNumberLabel");
  registry.Register<VibrationToggle>("VibrationToggle");
  registry.Register<SoundToggle>("SoundToggle");
}

}  // namespace UI::Windows
