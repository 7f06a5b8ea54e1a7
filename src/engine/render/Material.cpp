/*
 * Stores a material's own property values by number and its keywords, and layers lookups over the
 * shader. Draw lookups through Resolve also consult ShaderGlobals, while the typed getters do not.
 * Changes to the shader, values or keywords raise version_, by which a reader can notice them.
 */
#include "engine/render/Material.h"

#include "engine/render/ShaderGlobals.h"

namespace Engine {

Material::Material(std::shared_ptr<const Shader> shader) : shader_(std::move(shader)) {}

void Material::SetShader(std::shared_ptr<const Shader> shader) {
  shader_ = std::move(shader);
  ++version_;
}

// Any negative queue means "not set"; without a shader the geometry queue applies.
int Material::renderQueue() const {
  if (renderQueue_ >= 0) return renderQueue_;
  return shader_ ? shader_->renderQueue : Shader::kGeometryQueue;
}

// The version grows even when the value is the same. A null texture is stored as an entry too, so
// it still hides the global value and the shader default.
void Material::Set(int id, ShaderValue value) {
  values_[id] = std::move(value);
  ++version_;
}

const ShaderValue* Material::FindOwn(int id) const {
  auto it = values_.find(id);
  return it == values_.end() ? nullptr : &it->second;
}

namespace {
// Leaves out the globals: a property set only there reads as zero from GetFloat, though Resolve
// finds it.
const ShaderValue* OwnOrDefault(const Material& m, int id) {
  if (const ShaderValue* v = m.FindOwn(id)) return v;
  return m.shader() ? m.shader()->FindDefault(id) : nullptr;
}
}  // namespace

const ShaderValue* Material::Resolve(int id) const {
  if (const ShaderValue* v = FindOwn(id)) return v;
  if (const ShaderValue* v = ShaderGlobals::Instance().Find(id)) return v;
  return shader_ ? shader_->FindDefault(id) : nullptr;
}

float Material::GetFloat(int id) const {
  const ShaderValue* v = OwnOrDefault(*this, id);
  return v ? ShaderValueAsFloat(*v) : 0.0f;
}

int Material::GetInt(int id) const {
  const ShaderValue* v = OwnOrDefault(*this, id);
  return v ? ShaderValueAsInt(*v) : 0;
}

Color Material::GetColor(int id) const {
  const ShaderValue* v = OwnOrDefault(*this, id);
  return v ? ShaderValueAsColor(*v) : Color::clear;
}

Vector4 Material::GetVector(int id) const {
  const ShaderValue* v = OwnOrDefault(*this, id);
  return v ? ShaderValueAsVector(*v) : Vector4();
}

std::shared_ptr<const Texture2D> Material::GetTexture(int id) const {
  const ShaderValue* v = OwnOrDefault(*this, id);
  return v ? ShaderValueAsTexture(*v) : nullptr;
}

bool Material::HasProperty(int id) const { return OwnOrDefault(*this, id) != nullptr; }

void Material::EnableKeyword(std::string_view keyword) {
  // Enabling a keyword twice inserts nothing the second time, so the version stays put.
  if (keywords_.emplace(keyword).second) ++version_;
}

void Material::DisableKeyword(std::string_view keyword) {
  auto it = keywords_.find(keyword);
  if (it == keywords_.end()) return;
  keywords_.erase(it);
  ++version_;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const { return keywords_.find(keyword) != keywords_.end(); }

}  // namespace Engine
