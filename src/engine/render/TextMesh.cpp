/*
 * Turns a string into a mesh of glyph quads on demand and keeps that mesh until an input changes.
 * meshToDraw() and size() both go through Rebuild(), which loads the default font when none is
 * set, compares the current fields with the snapshot in built_ and lays the text out again only
 * when they differ. Colour and font atlas are not part of the mesh: meshToDraw() passes them to
 * the material, which Awake() creates if there is none.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/Log.h"
#include "engine/render/ShaderLibrary.h"

namespace Engine {

namespace {
const int kColor = Shader::PropertyToID("_Color");
const int kMainTex = Shader::PropertyToID("_MainTex");
}  // namespace

void TextMesh::Describe(Fields<TextMesh>& f) {
  f.Field("text", &TextMesh::text)
      .Field("color", &TextMesh::color)
      .Field("characterSize", &TextMesh::characterSize)
      .Field("fontSize", &TextMesh::fontSize)
      .Field("anchor", &TextMesh::anchor)
      .Field("alignment", &TextMesh::alignment)
      .Field("lineSpacing", &TextMesh::lineSpacing)
      .Setter<std::string>("font", [](TextMesh& t, const std::string& path) {
        t.font = ShaderLibrary::Shared().LoadFont(path);
      });
}

void TextMesh::Awake() {
  // A material that is already assigned is kept; only a text without one gets its own.
  if (sharedMaterial()) return;
  std::shared_ptr<const Shader> shader = Shader::Find("Engine/Text");
  if (!shader) return;  // logged by Find
  auto material = std::make_shared<Material>(shader);
  material->name = "Text";
  SetSharedMaterial(std::move(material));
}

bool TextMesh::Rebuild() {
  if (!font) {
    // A failed default load is remembered, so the error is logged once and not on every draw.
    // Assigning a font later still works, because this branch is then skipped.
    if (failed_) return false;
    try {
      font = ShaderLibrary::Shared().LoadFont();
    } catch (const Error& e) {
      Log::Error("render", std::string("World text is not drawn: ") + e.what());
      failed_ = true;
      return false;
    }
  }
  Built wanted{text, characterSize, fontSize, anchor, alignment, lineSpacing, font.get()};
  if (wanted == built_) return true;
  built_ = wanted;

  // Laid out at the font's baked size, then scaled to world units.
  TextLayout layout = font->Layout(text, {font->bakeSize(), alignment, lineSpacing, 0.0f});
  // With characterSize 0.5 and fontSize 20 a line is 0.5 × 20 × 0.1 = 1 unit high; a bake size of
  // 50 would then give s = 0.02.
  const float lineHeight = characterSize * static_cast<float>(fontSize > 0 ? fontSize : 10) * 0.1f;
  const float s = lineHeight / font->bakeSize();
  // Relies on TextAnchor listing three columns per row: MiddleRight is 5, so column 2 and row 1,
  // which moves the block left by its full width and up by half its height.
  const int a = static_cast<int>(anchor), column = a % 3, row = a / 3;
  const float dx = -layout.width * 0.5f * static_cast<float>(column);
  const float dy = layout.height * 0.5f * static_cast<float>(row);

  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<std::uint32_t> indices;
  for (const GlyphQuad& q : layout.quads) {
    auto base = static_cast<std::uint32_t>(vertices.size());
    const float x0 = (q.x0 + dx) * s, x1 = (q.x1 + dx) * s, y0 = (q.y0 + dy) * s, y1 = (q.y1 + dy) * s;
    vertices.insert(vertices.end(), {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}});
    uvs.insert(uvs.end(), {{q.u0, q.v0}, {q.u0, q.v1}, {q.u1, q.v1}, {q.u1, q.v0}});
    normals.insert(normals.end(), 4, Vector3::back);
    // Clockwise as a camera looking along +z sees it.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  auto mesh = std::make_shared<Mesh>();  // a new mesh: frames already built keep the old one
  mesh->name = "Text";
  mesh->SetVertices(std::move(vertices));
  mesh->SetNormals(std::move(normals));
  mesh->SetUVs(0, uvs);
  mesh->SetTriangles(std::move(indices));
  mesh_ = std::move(mesh);
  size_ = {layout.width * s, layout.height * s};
  return true;
}

std::shared_ptr<const Mesh> TextMesh::meshToDraw() {
  if (!Rebuild()) return nullptr;
  if (Material* m = sharedMaterial().get()) {
    if (m->GetColor(kColor) != color) m->SetColor(kColor, color);
    if (m->GetTexture(kMainTex) != font->atlas()) m->SetTexture(kMainTex, font->atlas());
  }
  return mesh_;
}

Vector2 TextMesh::size() {
  // The result is ignored: without a font the size stays as last built.
  Rebuild();
  return size_;
}

}  // namespace Engine
