#pragma once
#include "engine/di/Factory.h"
#include "ui/windows/HideWindowCommand.h"

namespace UI::Windows {

/// Makes HideWindowCommand objects with the scene's window manager (bound with BindFactory,
/// one per scene).
class HideWindowCommandFactory final : public Engine::Di::Factory<HideWindowCommand> {};

}  // namespace UI::Windows
