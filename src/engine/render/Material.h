#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/Shader.h"
#include "engine/render/ShaderValue.h"

namespace Engine {

/// A shader with the values of its properties, its keywords and its render queue. Properties
/// are addressed by number (Shader::PropertyToID, looked up once) or by name. Reading a
/// property the material never set gives the shader's default, else zero (a texture: none).
/// Plain data, usable headless; a copy is an independent material (a renderer's own instance).
class Material {
 public:
  explicit Material(std::shared_ptr<const Shader> shader);

  std::string name;

  const std::shared_ptr<const Shader>& shader() const { return shader_; }
  void SetShader(std::shared_ptr<const Shader> shader);

  /// The queue it draws in: the one set here, else the shader's.
  int renderQueue() const;
  /// -1 goes back to the shader's queue.
  void SetRenderQueue(int queue) { renderQueue_ = queue; }

  void SetFloat(int id, float value) { Set(id, value); }
  void SetInt(int id, int value) { Set(id, value); }
  void SetColor(int id, Color value) { Set(id, value); }
  void SetVector(int id, Vector4 value) { Set(id, value); }
  /// A null texture clears the slot.
  void SetTexture(int id, std::shared_ptr<const Texture2D> texture) { Set(id, std::move(texture)); }
  void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
  void SetInt(std::string_view name, int value) { SetInt(Shader::PropertyToID(name), value); }
  void SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }
  void SetVector(std::string_view name, Vector4 value) { SetVector(Shader::PropertyToID(name), value); }
  void SetTexture(std::string_view name, std::shared_ptr<const Texture2D> t) { SetTexture(Shader::PropertyToID(name), std::move(t)); }

  float GetFloat(int id) const;
  int GetInt(int id) const;
  Color GetColor(int id) const;
  Vector4 GetVector(int id) const;
  std::shared_ptr<const Texture2D> GetTexture(int id) const;
  float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
  int GetInt(std::string_view name) const { return GetInt(Shader::PropertyToID(name)); }
  Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
  std::shared_ptr<const Texture2D> GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }

  /// True when the material set it or its shader declares it.
  bool HasProperty(int id) const;
  /// The value this material set for `id`, or null.
  const ShaderValue* FindOwn(int id) const;
  /// The value a draw uses: the material's own, then the global one, then the shader default.
  const ShaderValue* Resolve(int id) const;

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  const std::set<std::string, std::less<>>& shaderKeywords() const { return keywords_; }

  /// Grows on every change.
  std::uint64_t version() const { return version_; }

 private:
  void Set(int id, ShaderValue value);

  std::shared_ptr<const Shader> shader_;
  int renderQueue_ = -1;
  std::unordered_map<int, ShaderValue> values_;
  std::set<std::string, std::less<>> keywords_;
  std::uint64_t version_ = 1;
};

}  // namespace Engine
