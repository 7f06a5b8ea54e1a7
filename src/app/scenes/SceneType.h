#pragma once

namespace Core::Scenes {

/// The scenes the game loads by name; a scene's name is the value's name ("Loading", "Game",
/// "Ui"). The splash scene comes first on its own and is never loaded by name.
enum class SceneType { Loading = 0, Game = 1, Ui = 2 };

}  // namespace Core::Scenes
