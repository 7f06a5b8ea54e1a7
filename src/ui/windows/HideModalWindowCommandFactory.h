#pragma once
#include "engine/di/Factory.h"
#include "ui/windows/HideModalWindowCommand.h"

namespace UI::Windows {

/// Makes HideModalWindowCommand objects with the scene's window manager (bound with BindFactory,
/// one per scene).
class HideModalWindowCommandFactory final : public Engine::Di::Factory<HideModalWindowCommand> {};

}  // namespace UI::Windows
