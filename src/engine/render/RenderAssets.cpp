/*
 * Turns JSON descriptions into shaders, textures, meshes and materials. Each AssetKind Read
 * receives the root node and a ReadContext, through which it reaches other files and assets, and
 * returns the object filled in. Bad values are reported through Fail on the node concerned, and
 * the code after a Fail relies on it not returning. The helpers at the top turn single nodes into
 * values, index lists or property IDs.
 */
#include "engine/render/RenderAssets.h"

#include "engine/data/ResourceStore.h"
#include "engine/render/ShaderLibrary.h"

namespace Engine {

namespace {

// Reads a value in one go: the stored form comes first and is then applied to a fresh T with an
// empty LinkContext. Callers write Engine::Read because inside an AssetKind the member function
// Read hides this one.
template <typename T>
T Read(const DataNode& n, ReadContext& context) {
  typename ValueTraits<T>::Stored stored = ValueTraits<T>::Read(n, context);
  T value{};
  ValueTraits<T>::Apply(value, stored, LinkContext{});
  return value;
}

std::vector<Vector4> ReadUvs(const DataNode& n) {
  std::vector<Vector4> out;
  n.Array("an array of UVs, [u, v] or [x, y, z, w] each");
  for (std::size_t i = 0; i < n.json().size(); ++i) {
    auto v = detail::ReadNumbers(n.At(i), 2, 4, "a UV: [u, v] or [x, y, z, w]");
    // Short UVs are padded with zeros, so [0.5, 0.25] becomes (0.5, 0.25, 0, 0) and the four
    // element reads below stay in range.
    v.resize(4, 0.0f);
    out.emplace_back(v[0], v[1], v[2], v[3]);
  }
  return out;
}

std::vector<std::uint32_t> ReadIndices(const DataNode& n, std::size_t vertexCount) {
  std::vector<std::uint32_t> out;
  n.Array("an array of vertex indices, three per triangle");
  if (n.json().size() % 3 != 0) n.Fail("an array of vertex indices, three per triangle");
  for (std::size_t i = 0; i < n.json().size(); ++i) {
    const auto& j = n.json()[i];
    // With 4 vertices, 3 passes while 4, -1 and 1.5 fail. The comparison uses 64 bits, since
    // narrowing first would turn 4294967296 into an acceptable 0.
    if (!j.is_number_unsigned() || j.get<std::uint64_t>() >= vertexCount)
      n.At(i).Fail("a vertex index from 0 to " + std::to_string(vertexCount == 0 ? 0 : vertexCount - 1));
    out.push_back(j.get<std::uint32_t>());
  }
  return out;
}

// Calls each with the property ID and the node of every member under key, leaving out comment
// entries. A missing key counts as no properties, which makes every group of a material optional.
template <typename Each>
void ForEachMember(const DataNode& root, const char* key, const std::string& what, Each each) {
  auto node = root.Find(key);
  if (!node) return;
  for (const auto& [name, value] : node->Object(what)) {
    if (DataNode::IsComment(name)) continue;
    each(Shader::PropertyToID(name), node->Member(name));
  }
}

}  // namespace

std::shared_ptr<const Shader> AssetKind<const Shader>::Read(const DataNode& root, ReadContext& context,
                                                            const std::string& path) {
  return ShaderLibrary::Parse(root, context.store().files(), path);
}

std::shared_ptr<const Texture2D> AssetKind<const Texture2D>::Read(const DataNode& root, ReadContext& context,
                                                                  const std::string& path) {
  root.CheckKeys({"image", "neutralLut", "filter", "wrap", "mipmaps", "readable"}, "a texture description");
  std::shared_ptr<Texture2D> texture;
  // A description with both keys uses the image; one with neither fails.
  if (auto image = root.Find("image")) {
    const std::string file = "textures/" + image->String("the path of a picture under textures/");
    std::optional<std::string> bytes = context.store().files().Read(file);
    if (!bytes) image->Fail("a picture that exists (there is no " + file + ")");
    // A decoding error is reported again on the image node, so the message belongs to the field
    // that named the picture.
    try {
      texture = Texture2D::Decode(*bytes, file);
    } catch (const Error& e) {
      image->Fail(std::string("a readable picture (") + e.what() + ")");
    }
    texture->SetPixelSource(Texture2D::FileSource(context.store().sharedFiles(), file));
    // Set before the key is looked up, so pictures default to false. The generated branch does not
    // read the key.
    texture->readable = false;
    if (auto readable = root.Find("readable")) texture->readable = Engine::Read<bool>(*readable, context);
  } else if (auto lut = root.Find("neutralLut")) {
    int size = Engine::Read<int>(*lut, context);
    if (size < 2 || size > 64) lut->Fail("a number of colours per axis from 2 to 64");
    texture = Texture2D::NeutralLut(size);
  } else {
    root.Fail("a texture description with \"image\" or \"neutralLut\"");
  }
  texture->name = path;
  // When left out, filter, wrap and mipmaps keep the values the texture already has. The names
  // must match exactly, including case.
  if (auto filter = root.Find("filter")) {
    const std::string& f = filter->String("\"Point\", \"Bilinear\" or \"Trilinear\"");
    if (f == "Point") texture->filterMode = FilterMode::Point;
    else if (f == "Bilinear") texture->filterMode = FilterMode::Bilinear;
    else if (f == "Trilinear") texture->filterMode = FilterMode::Trilinear;
    else filter->Fail("\"Point\", \"Bilinear\" or \"Trilinear\"");
  }
  if (auto wrap = root.Find("wrap")) {
    const std::string& w = wrap->String("\"Clamp\" or \"Repeat\"");
    if (w == "Clamp") texture->wrapMode = TextureWrapMode::Clamp;
    else if (w == "Repeat") texture->wrapMode = TextureWrapMode::Repeat;
    else wrap->Fail("\"Clamp\" or \"Repeat\"");
  }
  if (auto mip = root.Find("mipmaps")) texture->mipmaps = Engine::Read<bool>(*mip, context);
  return texture;
}

std::shared_ptr<const Mesh> AssetKind<const Mesh>::Read(const DataNode& root, ReadContext& context, const std::string& path) {
  root.CheckKeys({"vertices", "normals", "uv", "uv0", "uv1", "uv2", "uv3", "colors", "triangles", "subMeshes"},
                 "a mesh description");
  auto mesh = std::make_shared<Mesh>();
  mesh->name = path;
  auto vertices = Engine::Read<std::vector<Vector3>>(root.Member("vertices"), context);
  // Taken before the move below gives the vector away; the per-vertex arrays and the indices are
  // checked against it.
  const std::size_t count = vertices.size();
  mesh->SetVertices(std::move(vertices));
  auto sameCount = [&](const DataNode& n, std::size_t size) {
    if (size != count) n.Fail("one entry per vertex (" + std::to_string(count) + ")");
  };
  const char* uvKeys[] = {"uv0", "uv1", "uv2", "uv3"};
  for (int channel = 0; channel < 4; ++channel) {
    auto node = root.Find(uvKeys[channel]);
    // The short key counts only when uv0 is absent.
    if (!node && channel == 0) node = root.Find("uv");
    if (!node) continue;
    auto uvs = ReadUvs(*node);
    sameCount(*node, uvs.size());
    mesh->SetUVs(channel, std::move(uvs));
  }
  if (auto colors = root.Find("colors")) {
    auto list = Engine::Read<std::vector<Color>>(*colors, context);
    sameCount(*colors, list.size());
    mesh->SetColors(std::move(list));
  }
  // subMeshes takes precedence, and triangles is required only without it. Entry i of the array
  // becomes sub-mesh i.
  if (auto sub = root.Find("subMeshes")) {
    sub->Array("an array of index arrays, one per sub-mesh");
    for (std::size_t i = 0; i < sub->json().size(); ++i) mesh->SetTriangles(ReadIndices(sub->At(i), count), static_cast<int>(i));
  } else {
    mesh->SetTriangles(ReadIndices(root.Member("triangles"), count));
  }
  if (auto normals = root.Find("normals")) {
    auto list = Engine::Read<std::vector<Vector3>>(*normals, context);
    sameCount(*normals, list.size());
    mesh->SetNormals(std::move(list));
  } else {
    // Computed normals depend on the triangles, so this block has to follow them.
    mesh->RecalculateNormals();
  }
  return mesh;
}

std::shared_ptr<Material> AssetKind<Material>::Read(const DataNode& root, ReadContext& context, const std::string& path) {
  root.CheckKeys({"shader", "queue", "keywords", "floats", "ints", "colors", "vectors", "textures"}, "a material description");
  auto shader = Engine::Read<AssetRef<const Shader>>(root.Member("shader"), context);
  // The constructor below takes the shader, so an empty reference has to fail before it.
  if (!shader) root.Member("shader").Fail("the name of a shader");
  auto material = std::make_shared<Material>(shader.shared());
  material->name = path;
  if (auto queue = root.Find("queue")) material->SetRenderQueue(Engine::Read<int>(*queue, context));
  if (auto keywords = root.Find("keywords"))
    for (const std::string& k : Engine::Read<std::vector<std::string>>(*keywords, context)) material->EnableKeyword(k);
  // The group decides a property's type: 24 under floats goes to SetFloat, under ints to SetInt.
  ForEachMember(root, "floats", "an object of float properties",
                [&](int id, const DataNode& n) { material->SetFloat(id, Engine::Read<float>(n, context)); });
  ForEachMember(root, "ints", "an object of integer properties",
                [&](int id, const DataNode& n) { material->SetInt(id, Engine::Read<int>(n, context)); });
  ForEachMember(root, "colors", "an object of colour properties",
                [&](int id, const DataNode& n) { material->SetColor(id, Engine::Read<Color>(n, context)); });
  ForEachMember(root, "vectors", "an object of vector properties",
                [&](int id, const DataNode& n) { material->SetVector(id, Engine::Read<Vector4>(n, context)); });
  ForEachMember(root, "textures", "an object of texture properties", [&](int id, const DataNode& n) {
    material->SetTexture(id, Engine::Read<AssetRef<const Texture2D>>(n, context).shared());
  });
  return material;
}

}  // namespace Engine
