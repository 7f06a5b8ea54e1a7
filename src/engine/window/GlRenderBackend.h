#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/IRenderBackend.h"

namespace Engine {

/// Which OpenGL the context speaks; shaders are the same text for both.
enum class GlApi { Core33, Es30 };

/// Draws frames with OpenGL 3.3 core or OpenGL ES 3.0 (through libepoxy) into the current
/// context's default framebuffer. Meshes, textures and shader variants are uploaded or compiled
/// on first use and cached; shaders whose stages come to the same text share one program (a
/// uniform a draw's material, the globals and the shader's defaults leave unset is zero, whoever
/// drew with the program before). Meshes, textures and programs that are gone are released every
/// few seconds. Each compile and upload is logged at Debug level.
///
/// Shaders get, besides their own and the global properties:
///   attributes a_Position, a_Normal, a_Uv0..a_Uv3 (vec4), a_Color
///   _ObjectToWorld, _NormalMatrix (mat3), _MatrixV, _MatrixP, _MatrixVP, _MatrixMVP, _InvMatrixVP,
///   _WorldSpaceCameraPos (vec3), _LightDir (toward the light), _LightColor, _AmbientColor,
///   _Time (t/20, t, 2t, 3t), _ScreenParams (width, height, 1 + 1/width, 1 + 1/height)
/// and the defines VERTEX or FRAGMENT, STICKSTRIDE_GLES on ES (where GL_ES is predefined too), and one
/// per enabled keyword.
///
/// Make it with the GL context current; `contextAlive` reads false once the window has destroyed
/// the context, and the destructor then leaves the (already gone) GL objects alone.
class GlRenderBackend final : public IRenderBackend {
 public:
  GlRenderBackend(GlApi api, std::shared_ptr<const bool> contextAlive);
  ~GlRenderBackend() override;

  void Execute(const RenderFrame& frame) override;
  bool ReadPixels(int width, int height, std::vector<std::uint8_t>& rgba) override;
  std::string Describe() const override;

  /// The text one stage of a shader compiles from: version line, defines, then `body`.
  static std::string StageSource(GlApi api, const std::string& body, bool vertex, const std::vector<std::string>& keywords);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
