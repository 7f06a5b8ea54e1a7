/*
 * Holds the one instantiation that the header's extern template declaration relies on.
 */
#include "engine/data/InstallerRegistry.h"

namespace Engine {

template class Registry<Di::Installer>;

}  // namespace Engine
