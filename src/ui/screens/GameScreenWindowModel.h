#pragma once

namespace UI::Windows {

/// The game screen's model: it has no state. One per UI scene.
class GameScreenWindowModel {};

}  // namespace UI::Windows
