#pragma once

namespace UI::Windows {

/// The lose window's model: it has no state. One per UI scene.
class LoseWindowModel {};

}  // namespace UI::Windows
