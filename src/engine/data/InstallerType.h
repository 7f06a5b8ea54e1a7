#pragma once
#include "engine/data/RegisteredType.h"

namespace Engine {

namespace Di {
class Installer;
}

/// One entry of the installer registry.
using InstallerType = RegisteredType<Di::Installer>;
/// The parsed designer fields of one installer entry of a scene or project file.
using InstallerValues = RegisteredValues<Di::Installer>;

}  // namespace Engine
