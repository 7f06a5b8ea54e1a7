/*
 * Checks how JSON descriptions become shaders, materials, meshes, textures and templates. Most
 * tests write their files into memory, load them through a ResourceStore and compare the resulting
 * objects, or the text of the fault when a description is wrong. A name is looked up in the folder
 * of its kind, and one description may refer to another by name: templates to materials, materials
 * to shaders and textures, shaders to GLSL files. The last test leaves memory behind and walks the
 * shaders in the real assets folder.
 */
#include <filesystem>

#include "RenderFixture.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/DataError.h"
#include "engine/data/DataFaultOf.h"
#include "engine/data/DirectoryAssetFiles.h"
#include "engine/data/Instantiate.h"
#include "engine/data/MemoryAssetFiles.h"
#include "engine/data/ResourceStore.h"
#include "engine/render/Light.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/TextMesh.h"

using namespace RenderTest;

namespace {

// Holds an in-memory file set and a store that reads from it. The store is built from the registry
// and the files, so both must stay declared before it: members are initialised in the order of
// their declaration.
struct RenderAssetsTest : RenderFixture {
  ComponentRegistry components;
  std::shared_ptr<MemoryAssetFiles> files = std::make_shared<MemoryAssetFiles>();
  ResourceStore store{components, files};

  // Registers the render components, without which the templates below could not name types such
  // as MeshFilter, and writes one complete shader, Test/Frame, on which the other descriptions
  // build.
  RenderAssetsTest() {
    RegisterRenderComponents(components);
    Put("shaders/Test/Frame.vert", "void main() {}");
    Put("shaders/Test/Frame.frag", "void main() {}");
    Put("shaders/Common/Head.glsl", "// head");
    // Departs from the usual state in many places at once, so that a key the loader passed over
    // would show. The blend pair mixes both forms: a property that supplies the source factor and
    // a fixed destination factor.
    Put("shaders/Test/Frame.json", R"({
      "vertex": "Test/Frame.vert", "fragment": "Test/Frame.frag", "includes": ["Common/Head.glsl"],
      "keywords": ["LUT"], "queue": 4000, "blend": ["_BlendSrc", "OneMinusSrcAlpha"],
      "zWrite": false, "zTest": "Always", "cull": "Off",
      "properties": {"_Tint": [1, 0.5, 0, 1], "_Width": 0.25, "_MainTex": "black"}})");
  }
  // Clears the store after each write, so the next load reads the new text and not a cached
  // object. For the same reason, objects loaded before a Put must not be compared by identity with
  // ones loaded after it.
  void Put(const std::string& file, std::string text) {
    files->Set(file, std::move(text));
    store.Clear();
  }
  template <typename F>
  std::string FaultOf(F load) {
    return TestSupport::DataFaultOf(load);
  }
};

}  // namespace

TEST_F(RenderAssetsTest, AShaderDescriptionGivesSourcesStateAndDefaults) {
  auto shader = store.Load<const Shader>("Test/Frame");
  EXPECT_EQ(shader->name, "Test/Frame");
  // Included files go before the shader's own source, parted by a line break. Without the break, a
  // last line that is a comment, as here, would swallow the start of the code.
  EXPECT_EQ(shader->vertexSource, "// head\nvoid main() {}");
  EXPECT_EQ(shader->keywords, std::vector<std::string>{"LUT"});
  EXPECT_EQ(shader->renderQueue, 4000);
  EXPECT_TRUE(shader->state.blend.enabled);
  EXPECT_EQ(shader->state.blend.srcProperty, Shader::PropertyToID("_BlendSrc"));
  // -1 means that no property supplies this factor, so the fixed one in dst applies. The source
  // factor is the other case: its property number is set.
  EXPECT_EQ(shader->state.blend.dstProperty, -1);
  EXPECT_EQ(shader->state.blend.dst, BlendMode::OneMinusSrcAlpha);
  EXPECT_FALSE(shader->state.zWrite);
  EXPECT_EQ(shader->state.zTest, CompareFunction::Always);
  EXPECT_EQ(shader->state.cull, CullMode::Off);
  Material m(shader);
  // The material has set nothing itself, so these three reads show the defaults from the
  // description.
  EXPECT_EQ(m.GetColor("_Tint"), Color(1, 0.5f, 0, 1));
  EXPECT_FLOAT_EQ(m.GetFloat("_Width"), 0.25f);
  // "black" stands for the built-in texture; no such file was written.
  EXPECT_EQ(m.GetTexture("_MainTex"), Texture2D::Black());
}

TEST_F(RenderAssetsTest, FaultsInDescriptionsNameTheFileAndThePlace) {
  // One factor where two are needed. The fault must give the file, then the path to the value
  // inside it, then what was expected.
  Put("shaders/Bad/Blend.json", R"({"vertex": "Test/Frame.vert", "fragment": "Test/Frame.frag", "blend": ["SrcAlpha"]})");
  EXPECT_EQ(FaultOf([&] { store.Load<const Shader>("Bad/Blend"); }),
            "shaders/Bad/Blend.json: /blend: expected an array of two blend factors [source, destination]");
  Put("shaders/Bad/Missing.json", R"({"vertex": "Test/None.vert", "fragment": "Test/Frame.frag"})");
  EXPECT_EQ(FaultOf([&] { store.Load<const Shader>("Bad/Missing"); }),
            "shaders/Bad/Missing.json: /vertex: expected a GLSL file that exists (there is no shaders/Test/None.vert)");
  // The third index, at position 2, is 3, while three vertices allow only 0 to 2. The path points
  // at the single entry, not at the whole list.
  Put("meshes/Bad.json", R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "triangles": [0, 1, 3]})");
  EXPECT_EQ(FaultOf([&] { store.Load<const Mesh>("Bad"); }), "meshes/Bad.json: /triangles/2: expected a vertex index from 0 to 2");
  Put("materials/Bad.json", R"({"shader": "Test/Frame", "colors": {"_Tint": "red"}})");
  // Compares only the start of the message, so the list of accepted colour forms may change
  // without breaking this test.
  EXPECT_NE(FaultOf([&] { store.Load<Material>("Bad"); }).find("materials/Bad.json: /colors/_Tint: expected a colour"),
            std::string::npos);
}

TEST_F(RenderAssetsTest, MaterialsMeshesAndTexturesComeFromTheirFolders) {
  Put("textures/Lut.json", R"({"neutralLut": 8, "filter": "Point"})");
  // Sets one value of every kind a material description is tested with. The queue of 3100 must win
  // over the 4000 of the shader.
  Put("materials/Frame.json", R"({"shader": "Test/Frame", "queue": 3100, "keywords": ["LUT"],
    "floats": {"_Width": 0.5}, "ints": {"_Vertical": 1}, "colors": {"_Tint": "#FF000080"},
    "vectors": {"_SpecDir": [0, 1, 0, 0]}, "textures": {"_MainTex": "Lut"}})");
  // "uv3" fills channel 3 and keeps all four numbers per vertex. No normals are given, so the
  // loader has to compute them.
  Put("meshes/Tri.json", R"({"vertices": [[0, 0, 0], [0, 1, 0], [1, 0, 0]], "uv3": [[0, 0, 7, 1], [0, 0, 7, 1], [0, 0, 7, 1]],
    "triangles": [0, 1, 2]})");
  auto material = store.Load<Material>("Frame");
  // Holds as long as no Put comes in between. Those who load the same path share the object, so a
  // change made through one is seen by the others.
  EXPECT_EQ(material, store.Load<Material>("Frame"));  // one object per path
  EXPECT_EQ(material->renderQueue(), 3100);
  EXPECT_TRUE(material->IsKeywordEnabled("LUT"));
  EXPECT_FLOAT_EQ(material->GetFloat("_Width"), 0.5f);
  EXPECT_EQ(material->GetInt("_Vertical"), 1);
  // The last two of the eight hex digits are the alpha: 80 is 128 of 255.
  EXPECT_NEAR(material->GetColor("_Tint").a, 128.0f / 255.0f, 1e-4f);
  EXPECT_EQ(material->GetVector(Shader::PropertyToID("_SpecDir")), Vector4(0, 1, 0, 0));
  auto lut = material->GetTexture("_MainTex");
  ASSERT_NE(lut, nullptr);
  // Eight slices of eight pixels side by side give a width of 64.
  EXPECT_EQ(lut->width(), 64);
  EXPECT_EQ(lut->filterMode, FilterMode::Point);

  auto mesh = store.Load<const Mesh>("Tri");
  EXPECT_EQ(mesh->uv(3)[1], Vector4(0, 0, 7, 1));
  EXPECT_EQ(mesh->normals()[0], Vector3::back);  // computed: the triangle runs clockwise facing -z
}

TEST_F(RenderAssetsTest, TemplatesGiveObjectsMeshesMaterialsCamerasLightsAndTexts) {
  // Must be written before the template is loaded, since the MeshRenderer there names this
  // material.
  Put("materials/Coin.json", R"({"shader": "Test/Frame", "colors": {"_Tint": [1, 0.8, 0, 1]}})");
  Put("templates/Pickup.json", R"({
    "components": [
      {"type": "MeshFilter", "fields": {"primitive": "Cylinder"}},
      {"type": "MeshRenderer", "fields": {"material": "Coin"}}
    ],
    "children": [
      {"name": "Eye", "components": [{"type": "Camera", "fields": {"fieldOfView": 40, "clearFlags": "SolidColor",
        "backgroundColor": "#102030"}}]},
      {"name": "Sun", "components": [{"type": "Light", "fields": {"intensity": 0.5}}]},
      {"name": "Label", "components": [{"type": "TextMesh", "fields": {"text": "+5", "anchor": "MiddleCenter",
        "alignment": "Center", "characterSize": 0.5}}]}
    ]})");
  // Two objects from one template show what is made anew and what is shared: the game objects are
  // separate, but mesh and material are the same objects for both.
  GameObject& a = Instantiate(*store.LoadTemplate("Pickup"), Vector3(0, 0, 0), Quaternion::identity);
  GameObject& b = Instantiate(*store.LoadTemplate("Pickup"), Vector3(2, 0, 0), Quaternion::identity);
  // Compares pointers: the primitive comes from the common cache instead of being built for each
  // object.
  EXPECT_EQ(a.GetComponent<MeshFilter>()->sharedMesh(), PrimitiveMeshes::Get(PrimitiveType::Cylinder));
  EXPECT_EQ(a.GetComponent<MeshRenderer>()->sharedMaterial(), store.Load<Material>("Coin"));
  EXPECT_EQ(b.GetComponent<MeshRenderer>()->sharedMaterial(), a.GetComponent<MeshRenderer>()->sharedMaterial());
  // Children are found by the name given in the template. The pointer is checked before use, as
  // GetComponent yields null when the component is absent.
  Camera* eye = a.transform().Find("Eye")->gameObject().GetComponent<Camera>();
  ASSERT_NE(eye, nullptr);
  EXPECT_EQ(eye->fieldOfView, 40.0f);
  EXPECT_EQ(eye->clearFlags, CameraClearFlags::SolidColor);
  // The second pair of digits in #102030 is green, so 0x20 of 255 is expected.
  EXPECT_NEAR(eye->backgroundColor.g, 0x20 / 255.0f, 1e-4f);
  EXPECT_EQ(a.transform().Find("Sun")->gameObject().GetComponent<Light>()->intensity, 0.5f);
  TextMesh* label = a.transform().Find("Label")->gameObject().GetComponent<TextMesh>();
  EXPECT_EQ(label->text, "+5");
  EXPECT_EQ(label->anchor, TextAnchor::MiddleCenter);
  EXPECT_EQ(label->alignment, TextAlignment::Center);

  Put("templates/Wrong.json", R"({"components": [{"type": "MeshFilter", "fields": {"primitive": "Cone"}}]})");
  // An unknown enum name is refused with the list of valid ones, so a new primitive type has to be
  // added to this text too.
  EXPECT_NE(FaultOf([&] { store.LoadTemplate("Wrong"); }).find("expected one of: Box, Sphere, Capsule, Cylinder, Plane, Quad"),
            std::string::npos);
}

TEST(ShaderLibrary, EveryShaderOfTheGameHasAReadableDescription) {
  // The real assets folder; the offscreen rendering tests compile the ones they draw with.
  const std::filesystem::path root = ResourceStore::DefaultRoot();
  // Reads from disk, so the test depends on the assets folder being found from where it runs.
  ShaderLibrary library(std::make_shared<DirectoryAssetFiles>(root));
  int count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "shaders")) {
    // The GLSL sources lie in the same tree and are skipped, as they are loaded through the
    // descriptions that name them.
    if (entry.path().extension() != ".json") continue;
    // The shader name is the path below the shaders folder without its extension:
    // shaders/Engine/Text.json gives Engine/Text.
    std::string name = std::filesystem::relative(entry.path(), root / "shaders").replace_extension().string();
    auto shader = library.Load(name);
    EXPECT_FALSE(shader->vertexSource.empty()) << name;
    // Looks for the entry point, since a source made up of includes alone would not be empty and
    // yet could not run.
    EXPECT_NE(shader->fragmentSource.find("void main()"), std::string::npos) << name;
    ++count;
  }
  // Guards against a walk that finds too little and so passes without checking much; seven is also
  // the number of names required below.
  EXPECT_GE(count, 7);
  for (const char* required : {"Quorlin/Standard", "Vignette/Vignette", "Engine/Text", "Engine/Canvas", "Skybox/Gradient",
                               "VertexAnimation/Wave", "VertexAnimation/Spin"})
    EXPECT_NE(library.Find(required), nullptr) << required;
  auto standard = library.Load("Quorlin/Standard");
  // Vectors compare in order, so moving a keyword in the description fails here even if the set
  // stays the same.
  EXPECT_EQ(standard->keywords, (std::vector<std::string>{"LUT", "SCREENSPACE_FOG", "GLOW"}));
}
