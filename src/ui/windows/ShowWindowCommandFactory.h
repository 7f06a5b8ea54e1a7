#pragma once
#include "engine/di/Factory.h"
#include "ui/windows/ShowWindowCommand.h"

namespace UI::Windows {

/// Makes ShowWindowCommand objects with the scene's window manager (bound with BindFactory,
/// one per scene).
class ShowWindowCommandFactory final : public Engine::Di::Factory<ShowWindowCommand> {};

}  // namespace UI::Windows
