#pragma once
#include "engine/di/Factory.h"
#include "ui/windows/ShowModalWindowCommand.h"

namespace UI::Windows {

/// Makes ShowModalWindowCommand objects with the scene's window manager (bound with BindFactory,
/// one per scene).
class ShowModalWindowCommandFactory final : public Engine::Di::Factory<ShowModalWindowCommand> {};

}  // namespace UI::Windows
