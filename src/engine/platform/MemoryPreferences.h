#pragma once
#include "engine/platform/PreferenceStore.h"

namespace Engine {

/// Preferences kept in memory only, gone with the program (tests, tools).
class MemoryPreferences final : public PreferenceStore {};

}  // namespace Engine
