// A sub-folder belongs to its folder's row.
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
