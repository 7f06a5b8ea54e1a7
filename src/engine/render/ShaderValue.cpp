/*
 * Reads a ShaderValue as whichever type the caller needs, whatever type it holds. The conversions
 * build on each other: int falls back on float, vector on float, and colour goes through vector.
 */
#include "engine/render/ShaderValue.h"

namespace Engine {

float ShaderValueAsFloat(const ShaderValue& value) {
  if (auto* f = std::get_if<float>(&value)) return *f;
  if (auto* i = std::get_if<int>(&value)) return static_cast<float>(*i);
  if (auto* c = std::get_if<Color>(&value)) return c->r;
  if (auto* v = std::get_if<Vector4>(&value)) return v->x;
  // A texture has no number to give.
  return 0.0f;
}

int ShaderValueAsInt(const ShaderValue& value) {
  // Ints are answered directly because a float cannot hold them all: 16777217 would come back as
  // 16777216.
  if (auto* i = std::get_if<int>(&value)) return *i;
  return static_cast<int>(ShaderValueAsFloat(value));
}

Vector4 ShaderValueAsVector(const ShaderValue& value) {
  if (auto* v = std::get_if<Vector4>(&value)) return *v;
  if (auto* c = std::get_if<Color>(&value)) return {c->r, c->g, c->b, c->a};
  return {ShaderValueAsFloat(value), 0.0f, 0.0f, 0.0f};
}

Color ShaderValueAsColor(const ShaderValue& value) {
  // A plain number fills red only, so 0.5 gives (0.5, 0, 0, 0) with zero alpha.
  Vector4 v = ShaderValueAsVector(value);
  return {v.x, v.y, v.z, v.w};
}

std::shared_ptr<const Texture2D> ShaderValueAsTexture(const ShaderValue& value) {
  if (auto* t = std::get_if<std::shared_ptr<const Texture2D>>(&value)) return *t;
  return nullptr;
}

}  // namespace Engine
