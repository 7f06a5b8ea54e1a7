/*
 * Builds a frame mesh and its material under the camera once, then steers the look through
 * material properties. Awake makes the child object and InitMeshRenderer the material, which is
 * filled by the same Update methods that later changes use. Those methods check for the material
 * or root first, so they do nothing on a component that found no camera.
 */
#include "visual/VignetteRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace Vignette {

using namespace Engine;

namespace {

// Looked up once, when the class is first used.
struct Properties {
  int MainTex = Shader::PropertyToID("_MainTex");
  int Ratio = Shader::PropertyToID("_Ratio");
  int Width = Shader::PropertyToID("_Width");
  int BlendSrc = Shader::PropertyToID("_BlendSrc");
  int BlendDst = Shader::PropertyToID("_BlendDst");
  int Transparency = Shader::PropertyToID("_Transparency");
  int Tint = Shader::PropertyToID("_Tint");
  int Vertical = Shader::PropertyToID("_Vertical");
};

const Properties& Ids() {
  static const Properties ids;
  return ids;
}

constexpr float kDistanceBeyondNearPlane = 0.1f;
constexpr int kOverlayQueue = 4000;

}  // namespace

void VignetteRenderer::Describe(Fields<VignetteRenderer>& f) {
  f.Setter<AssetRef<const Texture2D>>("texture",
                                      [](VignetteRenderer& v, const AssetRef<const Texture2D>& t) { v.texture = t.shared(); })
      .Setter<AssetRef<const Shader>>("shader", [](VignetteRenderer& v, const AssetRef<const Shader>& s) { v.shader = s.shared(); })
      .Field("tint", &VignetteRenderer::tint)
      .Field("blendSrc", &VignetteRenderer::blendSrc)
      .Field("blendDst", &VignetteRenderer::blendDst)
      .Field("transparency", &VignetteRenderer::transparency)
      .Field("width", &VignetteRenderer::width);
}

std::shared_ptr<Mesh> VignetteRenderer::CreateMesh() {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Vignette";
  // Vertices run bottom left, top left, top right, bottom right, with the outer one at even and
  // the inner one at odd indices. Both share a position, so the triangles have no area until the
  // shader sets them apart.
  mesh->SetVertices({{-1, -1, 0}, {-1, -1, 0}, {-1, 1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {1, -1, 0}});
  // Two triangles a side: the left one uses vertices 0 to 3, and the bottom one closes the ring
  // from 6 and 7 back to 0 and 1.
  mesh->SetTriangles({0, 1, 2, 1, 3, 2, 2, 3, 5, 2, 5, 4, 4, 5, 7, 4, 7, 6, 6, 7, 1, 6, 1, 0}, 0);
  mesh->SetNormals(std::vector<Vector3>(8, Vector3(0, 0, 1)));
  const Vector4 outer(0, 0, 0, 0), inner(1, 1, 1, 1);
  mesh->SetUVs(0, std::vector<Vector4>{outer, inner, outer, inner, outer, inner, outer, inner});
  return mesh;
}

void VignetteRenderer::Awake() {
  camera = GetComponent<Camera>();
  if (!camera) {
    Log::Error("visual",
               "VignetteRenderer on \"" + gameObject().name() + "\" has no Camera on its object: no vignette");
    return;
  }
  GameObject& holder = GameObject::Create("Vignette");
  // Must be set before InitMeshRenderer, whose UpdateTransparency hides the holder through root.
  root = &holder.transform();
  holder.transform().SetParent(&camera->transform(), false);
  // A near plane at 0.3 puts the holder at 0.4, since anything nearer than the plane is clipped.
  holder.transform().SetLocalPosition({0.0f, 0.0f, camera->nearClipPlane + kDistanceBeyondNearPlane});
  holder.AddComponent<MeshFilter>().SetSharedMesh(CreateMesh());
  InitMeshRenderer(holder);
}

void VignetteRenderer::InitMeshRenderer(GameObject& holder) {
  auto& renderer = holder.AddComponent<MeshRenderer>();
  std::shared_ptr<const Shader> program = shader ? shader : Shader::Find("Vignette/Vignette");
  material = std::make_shared<Material>(program);
  material->name = "Vignette";
  material->SetTexture(Ids().MainTex, texture);
  const float aspect = camera->aspect();
  material->SetFloat(Ids().Ratio, aspect);
  // A square view counts as vertical: 9:16 (0.5625) and 1:1 give 1, 16:9 (1.78) gives 0.
  material->SetInt(Ids().Vertical, aspect <= 1.0f ? 1 : 0);
  // These four write into the material, so they have to follow its creation; called earlier they
  // would leave its properties unset.
  UpdateTint();
  UpdateWidth();
  UpdateBlendMode();
  UpdateTransparency();
  material->SetRenderQueue(kOverlayQueue);
  renderer.SetSharedMaterial(material);
}

void VignetteRenderer::SetWidth(float value) {
  width = value;
  UpdateWidth();
}

void VignetteRenderer::SetTransparency(float value) {
  transparency = value;
  UpdateTransparency();
}

void VignetteRenderer::UpdateWidth() {
  if (material) material->SetFloat(Ids().Width, width);
}

void VignetteRenderer::UpdateTransparency() {
  if (root) {
    GameObject& holder = root->gameObject();
    // Only exactly 0 hides the holder; 0.001 keeps it active and drawn.
    if (transparency == 0.0f) holder.SetActive(false);
    else if (!holder.activeSelf()) holder.SetActive(true);
  }
  // Written even while the holder is hidden, so the value is already right when it is shown again.
  if (material) material->SetFloat(Ids().Transparency, transparency);
}

void VignetteRenderer::UpdateTint() {
  if (material) material->SetColor(Ids().Tint, tint);
}

void VignetteRenderer::UpdateBlendMode() {
  if (!material) return;
  material->SetInt(Ids().BlendSrc, static_cast<int>(blendSrc));
  material->SetInt(Ids().BlendDst, static_cast<int>(blendDst));
}

}  // namespace Vignette
