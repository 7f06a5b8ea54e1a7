#include "engine/render/Renderer.h"
#include "engine/data/DataNode.h"
