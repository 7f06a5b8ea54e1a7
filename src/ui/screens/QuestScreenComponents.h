#pragma once

namespace Engine {
class ComponentRegistry;
class InstallerRegistry;
}  // namespace Engine

namespace UI::Windows {

/// The game's hosting of the quests: the component "QuestsButton" and the installer
/// "QuestHostInstaller".
void RegisterQuestScreenComponents(Engine::ComponentRegistry& registry);
void RegisterQuestScreenInstallers(Engine::InstallerRegistry& registry);

}  // namespace UI::Windows
