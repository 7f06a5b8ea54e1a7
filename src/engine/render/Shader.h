#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/BlendMode.h"
#include "engine/render/ShaderValue.h"

namespace Engine {

/// Blending of a shader pass: off, fixed factors, or factors read per draw from two integer
/// properties of the material (the vignette's "_BlendSrc" / "_BlendDst").
struct BlendState {
  bool enabled = false;
  BlendMode src = BlendMode::One;
  BlendMode dst = BlendMode::Zero;
  int srcProperty = -1;  // property id, or -1 for the fixed factor
  int dstProperty = -1;
};

/// Fixed-function state of a shader's single pass.
struct ShaderRenderState {
  BlendState blend;
  bool zWrite = true;
  CompareFunction zTest = CompareFunction::LessEqual;
  CullMode cull = CullMode::Back;
};

/// A shader program as designer data describes it (shaders/<name>.json): GLSL sources without a
/// version line (the renderer adds "#version 330 core" or "#version 300 es" and the enabled
/// keywords as #defines), the keywords it has variants for, its render queue, its pass state
/// and the defaults of its properties. Plain data: it is compiled only by a GL renderer.
///
/// Shader also carries the engine's property-name table and the global shader values (the
/// static functions below), as the game's lighting code expects to find them.
class Shader {
 public:
  /// Standard queues: opaque geometry draws at 2000, transparent from 3000, overlays at 4000.
  static constexpr int kGeometryQueue = 2000;
  static constexpr int kTransparentQueue = 3000;
  static constexpr int kOverlayQueue = 4000;
  /// Queues up to here are opaque: drawn near to far, then the sky behind them.
  static constexpr int kLastOpaqueQueue = 2500;

  Shader();

  std::string name;
  std::string vertexSource;
  std::string fragmentSource;
  /// Keywords the program has variants for; others are ignored for this shader.
  std::vector<std::string> keywords;
  int renderQueue = kGeometryQueue;
  ShaderRenderState state;
  /// Property defaults, used when neither the material nor the globals set a value.
  std::unordered_map<int, ShaderValue> defaults;

  /// Unique for the process; renderers key their compiled programs on it.
  std::uint64_t id() const { return id_; }
  /// The default of property `id`, or null.
  const ShaderValue* FindDefault(int id) const;
  /// True when the shader declares a default for `id` (a property of its own).
  bool HasProperty(int id) const { return FindDefault(id) != nullptr; }
  /// Index of `keyword` in keywords, or -1.
  int KeywordIndex(std::string_view keyword) const;

  /// The shader of that name from the shared shader library (assets/shaders/<name>.json); null
  /// when there is none or it is faulty (the fault is logged).
  static std::shared_ptr<const Shader> Find(const std::string& name);

  /// The number standing for a property name; the same name always gives the same number.
  /// Safe from any thread.
  static int PropertyToID(std::string_view name);
  /// The name behind a property number ("" when unknown).
  static std::string PropertyName(int id);

  // Global values and keywords (ShaderGlobals). Frame thread only.
  static void SetGlobalFloat(int id, float value);
  static void SetGlobalInt(int id, int value);
  static void SetGlobalColor(int id, Color value);
  static void SetGlobalVector(int id, Vector4 value);
  /// A null texture clears the slot.
  static void SetGlobalTexture(int id, std::shared_ptr<const Texture2D> texture);
  static float GetGlobalFloat(int id);
  static int GetGlobalInt(int id);
  static Color GetGlobalColor(int id);
  static Vector4 GetGlobalVector(int id);
  static std::shared_ptr<const Texture2D> GetGlobalTexture(int id);
  static void EnableKeyword(std::string_view keyword);
  static void DisableKeyword(std::string_view keyword);
  static bool IsKeywordEnabled(std::string_view keyword);

 private:
  std::uint64_t id_;
};

}  // namespace Engine
