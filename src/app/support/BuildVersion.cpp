/*
 * Hands out the version text fixed when the program was compiled.
 */
#include "app/support/BuildVersion.h"

namespace Support {

const char* BuildVersion() { return STICKSTRIDE_VERSION; }

}  // namespace Support
