#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/data/Fields.h"
#include "engine/render/BlendMode.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderAssets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Vignette {

/// A screen-edge vignette over the camera on the same object: a frame-shaped mesh on a child
/// object "Vignette" just past the camera's near plane, drawn last (queue 4000) with a material
/// made from `shader` and `texture`. Built once, when the component is created (its fields must
/// be set by then: a template's fields are); afterwards only material properties change. The
/// aspect ratio is read at creation only. Without a designer shader it uses ours,
/// "Vignette/Vignette".
class VignetteRenderer final : public Engine::Component {
 public:
  // Designer fields.
  std::shared_ptr<const Engine::Texture2D> texture;
  std::shared_ptr<const Engine::Shader> shader;
  Engine::Color tint{0.0f, 0.0f, 0.0f, 0.0f};
  Engine::BlendMode blendSrc = Engine::BlendMode::SrcAlpha;
  Engine::BlendMode blendDst = Engine::BlendMode::OneMinusSrcAlpha;
  /// Overall opacity; 0 hides the overlay object.
  float transparency = 1.0f;
  /// Thickness of the frame, as the shader reads it.
  float width = 0.0f;

  // Made at creation.
  std::shared_ptr<Engine::Material> material;
  Engine::Handle<Engine::Camera> camera;
  Engine::Handle<Engine::Transform> root;

  void SetWidth(float value);
  void SetTransparency(float value);
  /// Material float "_Width" = width.
  void UpdateWidth();
  /// Hides the root object at exactly 0, shows it otherwise; then "_Transparency" = transparency.
  void UpdateTransparency();
  /// Material colour "_Tint" = tint.
  void UpdateTint();
  /// Material integers "_BlendSrc" / "_BlendDst" = the blend factors.
  void UpdateBlendMode();

  /// The frame: 8 vertices (each corner of [-1, 1]² twice, UV 0 outer, UV 1 inner), normals
  /// +z, 8 triangles (left, top, right and bottom sides).
  static std::shared_ptr<Engine::Mesh> CreateMesh();

  static void Describe(Engine::Fields<VignetteRenderer>& f);

 protected:
  void Awake() override;

 private:
  void InitMeshRenderer(Engine::GameObject& holder);
};

}  // namespace Vignette
