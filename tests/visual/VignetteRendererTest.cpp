/*
 * Checks the vignette overlay: a frame mesh that VignetteRenderer hangs under its camera when it
 * wakes, with a material filled from its fields. Make sets those fields while the camera object is
 * inactive. After waking, the setters and update operations are what carry changes to the
 * material, and a transparency of 0 deactivates the overlay object. The last test runs whole
 * frames and reads the recorded draws from the render system.
 */
#include <functional>

#include "VisualFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "visual/VignetteRenderer.h"

using namespace Engine;
using Vignette::VignetteRenderer;

namespace {

struct VignetteTest : VisualTest::VisualFixture {
  // A camera object with a vignette whose fields are set before it wakes, as a template sets them.
  VignetteRenderer& Make(float aspect = 0.0f, const std::function<void(VignetteRenderer&)>& setup = {}) {
    GameObject& eye = GameObject::Create("Camera");
    eye.SetActive(false);
    auto& camera = eye.AddComponent<Camera>();
    // A chosen near plane, so that the expected depth of the overlay can be worked out.
    camera.nearClipPlane = 0.5f;
    // With the default of 0 the camera keeps the aspect ratio it takes from the screen.
    if (aspect > 0.0f) camera.SetAspect(aspect);
    auto& vignette = eye.AddComponent<VignetteRenderer>();
    // Calling an empty std::function throws, so the default argument has to be skipped.
    if (setup) setup(vignette);
    eye.SetActive(true);
    return vignette;
  }
};

}  // namespace

TEST(VignetteMesh, IsTheFrameOfEightVerticesAndEightTriangles) {
  auto mesh = VignetteRenderer::CreateMesh();
  // Each corner appears twice at the same position: even indices are the outer edge and odd ones
  // the inner edge. Only the texture coordinates, 0 for outer and 1 for inner, tell them apart.
  const std::vector<Vector3> positions{{-1, -1, 0}, {-1, -1, 0}, {-1, 1, 0}, {-1, 1, 0},
                                       {1, 1, 0},   {1, 1, 0},   {1, -1, 0}, {1, -1, 0}};
  EXPECT_EQ(mesh->vertices(), positions);
  EXPECT_EQ(mesh->normals(), std::vector<Vector3>(8, Vector3(0, 0, 1)));
  const Vector4 outer(0, 0, 0, 0), inner(1, 1, 1, 1);
  EXPECT_EQ(mesh->uv(0), (std::vector<Vector4>{outer, inner, outer, inner, outer, inner, outer, inner}));
  EXPECT_EQ(mesh->subMeshCount(), 1);
  // Each side takes two triangles, so 24 indices make 8. The left side is 0, 1, 2 and 1, 3, 2; the
  // last side returns to vertices 1 and 0 to close the frame.
  EXPECT_EQ(mesh->GetTriangles(0), (std::vector<std::uint32_t>{0, 1, 2, 1, 3, 2, 2, 3, 5, 2, 5, 4, 4, 5, 7, 4, 7, 6, 6, 7, 1,
                                                               6, 1, 0}));
}

TEST_F(VignetteTest, CreationHangsTheFrameJustPastTheNearPlaneWithTheDesignersMaterial) {
  auto texture = std::make_shared<Texture2D>(4, 1);
  VignetteRenderer& v = Make(0.0f, [&](VignetteRenderer& r) {
    r.texture = texture;
    r.tint = Color(0.1f, 0.2f, 0.3f, 0.4f);
    r.width = 0.3f;
    r.transparency = 0.8f;
  });
  ASSERT_TRUE(v.root);
  EXPECT_EQ(v.root->gameObject().name(), "Vignette");
  EXPECT_EQ(v.root->parent(), &v.transform());
  // The near plane at 0.5 plus a margin of 0.1, so the frame is not clipped away.
  EXPECT_EQ(v.root->localPosition(), Vector3(0, 0, 0.6f));
  EXPECT_EQ(v.camera.Get(), v.GetComponent<Camera>());
  auto* filter = v.root->gameObject().GetComponent<MeshFilter>();
  auto* renderer = v.root->gameObject().GetComponent<MeshRenderer>();
  ASSERT_NE(filter, nullptr);
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(filter->sharedMesh()->vertices().size(), 8u);
  // Renderer and component share one material object, so what the setters write is what gets
  // drawn.
  EXPECT_EQ(renderer->sharedMaterial(), v.material);

  const Material& m = *v.material;
  EXPECT_EQ(m.shader()->name, "Vignette/Vignette");  // ours, as the designer gave none
  EXPECT_EQ(m.GetTexture("_MainTex"), texture);
  // No aspect was given, so the ratio is that of the screen, 540 / 960 = 0.5625. It is below 1,
  // which makes the next value, `_Vertical`, 1.
  EXPECT_FLOAT_EQ(m.GetFloat("_Ratio"), 540.0f / 960.0f);
  EXPECT_EQ(m.GetInt("_Vertical"), 1);
  EXPECT_EQ(m.GetColor("_Tint"), Color(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_FLOAT_EQ(m.GetFloat("_Width"), 0.3f);
  EXPECT_EQ(m.GetInt("_BlendSrc"), 5);
  EXPECT_EQ(m.GetInt("_BlendDst"), 10);
  EXPECT_FLOAT_EQ(m.GetFloat("_Transparency"), 0.8f);
  EXPECT_EQ(m.renderQueue(), 4000);
}

TEST_F(VignetteTest, DefaultsAreAClearTintFullOpacityAndNoWidth) {
  VignetteRenderer& v = Make();
  EXPECT_EQ(v.material->GetColor("_Tint"), Color(0, 0, 0, 0));
  EXPECT_FLOAT_EQ(v.material->GetFloat("_Transparency"), 1.0f);
  EXPECT_FLOAT_EQ(v.material->GetFloat("_Width"), 0.0f);
  EXPECT_EQ(v.material->GetTexture("_MainTex"), nullptr);
  EXPECT_TRUE(v.root->gameObject().activeSelf());
}

TEST_F(VignetteTest, OrientationIsReadFromTheAspectRatioAtCreationOnly) {
  struct Case {
    float aspect;
    // A ratio of 16 / 9 is above 1 and gives 0, while 9 / 16 gives 1. A square counts as vertical.
    int vertical;
  } cases[] = {{16.0f / 9.0f, 0}, {9.0f / 16.0f, 1}, {1.0f, 1}};
  for (const Case& c : cases) {
    VignetteRenderer& v = Make(c.aspect);
    EXPECT_EQ(v.material->GetInt("_Vertical"), c.vertical) << c.aspect;
    EXPECT_FLOAT_EQ(v.material->GetFloat("_Ratio"), c.aspect);
    // The new ratio of 2 is wide whatever the case was, yet `_Ratio` must stay as it was at
    // creation.
    v.camera->SetAspect(2.0f);  // a later turn of the device changes nothing
    EXPECT_FLOAT_EQ(v.material->GetFloat("_Ratio"), c.aspect);
  }
}

TEST_F(VignetteTest, TransparencyZeroHidesTheOverlayAndAnythingElseShowsIt) {
  VignetteRenderer& v = Make();
  GameObject& overlay = v.root->gameObject();
  // Hiding deactivates the overlay's object, not the camera or the component, so SetTransparency
  // can bring it back.
  v.SetTransparency(0.0f);
  EXPECT_FALSE(overlay.activeSelf());
  EXPECT_FLOAT_EQ(v.material->GetFloat("_Transparency"), 0.0f);  // written even when hidden
  v.SetTransparency(0.5f);
  EXPECT_TRUE(overlay.activeSelf());
  EXPECT_FLOAT_EQ(v.material->GetFloat("_Transparency"), 0.5f);
  v.SetWidth(0.2f);
  // SetWidth keeps the field and the material in step.
  EXPECT_FLOAT_EQ(v.width, 0.2f);
  EXPECT_FLOAT_EQ(v.material->GetFloat("_Width"), 0.2f);
  // Tint and blend factors are applied by their update operations only.
  v.tint = Color(1, 0, 0, 1);
  // These are plain fields: assigning them does not touch the material until the matching update
  // call.
  v.blendSrc = BlendMode::One;
  EXPECT_EQ(v.material->GetColor("_Tint"), Color(0, 0, 0, 0));
  v.UpdateTint();
  v.UpdateBlendMode();
  EXPECT_EQ(v.material->GetColor("_Tint"), Color(1, 0, 0, 1));
  EXPECT_EQ(v.material->GetInt("_BlendSrc"), 1);
}

TEST_F(VignetteTest, TheOverlayDrawsAfterEverythingAndNotWhileHidden) {
  VignetteRenderer& v = Make();
  GameObject& box = GameObject::Create("Box");
  box.AddComponent<MeshFilter>().SetSharedMesh(PrimitiveMeshes::Get(PrimitiveType::Box));
  // The box is transparent too, so the overlay has to come after other see-through surfaces, not
  // just solid ones.
  auto glass = std::make_shared<Material>(Shader::Find("Quorlin/Transparent"));
  box.AddComponent<MeshRenderer>().SetSharedMaterial(glass);
  // In front of the camera, which sits at the origin, so the box is drawn.
  box.transform().SetPosition({0, 0, 5});
  runtime.loop().RunFrames(1);
  auto& draws = runtime.Module<RenderSystem>().lastFrame().cameras.at(0).draws;
  // One draw for the box and one for the overlay.
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws.back().material, v.material);
  v.SetTransparency(0.0f);
  runtime.loop().RunFrames(1);
  // Fetched afresh, because `draws` refers to the record of the earlier frame. Only the box is
  // left.
  EXPECT_EQ(runtime.Module<RenderSystem>().lastFrame().cameras.at(0).draws.size(), 1u);
}
