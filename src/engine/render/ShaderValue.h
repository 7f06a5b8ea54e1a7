#pragma once
#include <memory>
#include <variant>

#include "engine/core/Color.h"
#include "engine/core/Vector4.h"

namespace Engine {

class Texture2D;

/// One value a shader property can hold: a number, a colour, a vector or a texture (an empty
/// texture pointer is a texture slot that was cleared). Materials and the global store keep these.
using ShaderValue = std::variant<float, int, Color, Vector4, std::shared_ptr<const Texture2D>>;

/// The value read as a float (ints convert; colours and vectors give their first component).
float ShaderValueAsFloat(const ShaderValue& value);
/// The value read as an int (floats truncate toward zero).
int ShaderValueAsInt(const ShaderValue& value);
/// The value read as four components (numbers fill x only).
Vector4 ShaderValueAsVector(const ShaderValue& value);
Color ShaderValueAsColor(const ShaderValue& value);
/// The texture, or null when the value is not a texture.
std::shared_ptr<const Texture2D> ShaderValueAsTexture(const ShaderValue& value);

}  // namespace Engine
