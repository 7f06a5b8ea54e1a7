#pragma once
#include "engine/render/RenderAssets.h"
