#include "engine/platform/PersistentDataPath.h"
#include "shared/profile/UserProfile.h"
