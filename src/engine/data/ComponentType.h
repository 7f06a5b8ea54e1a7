#pragma once
#include "engine/data/RegisteredType.h"

namespace Engine {

class Component;

/// One entry of the component registry; ComponentType::IsA<U>() tells whether the component is a U.
using ComponentType = RegisteredType<Component>;
/// The parsed designer fields of one component of a template, applied to each copy.
using ComponentValues = RegisteredValues<Component>;

}  // namespace Engine
