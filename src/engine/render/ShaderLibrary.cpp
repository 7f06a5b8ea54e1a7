/*
 * Turns files of the assets folder into shaders, textures and fonts and keeps each result under
 * its name or path. A shader goes from Load through the JSON parser to Parse, which pulls in the
 * GLSL files and lets the small readers above it check and convert single entries. Faults travel
 * as exceptions out of the Load functions, while Find turns them into a log entry and null. A
 * result is cached only once it is complete, so a failed load is tried afresh on the next call.
 */
#include "engine/render/ShaderLibrary.h"

#include "engine/core/Log.h"
#include "engine/data/DataError.h"
#include "engine/data/DirectoryAssetFiles.h"
#include "engine/data/JsonParser.h"
#include "engine/data/ResourceStore.h"

namespace Engine {

namespace {

std::string ReadSource(const DataNode& at, const IAssetFiles& files) {
  const std::string& path = at.String("the path of a GLSL file under shaders/");
  std::optional<std::string> text = files.Read("shaders/" + path);
  if (!text) at.Fail("a GLSL file that exists (there is no shaders/" + path + ")");
  return *text;
}

// Matches the text against a table of names. The accepted names are joined first, since both the
// wrong-type and the unknown-name message list them.
template <typename E, std::size_t N>
E ReadName(const DataNode& at, const std::array<std::pair<E, const char*>, N>& names, const std::string& what) {
  std::string list;
  for (const auto& [value, name] : names) list += (list.empty() ? "" : ", ") + std::string(name);
  const std::string& text = at.String(what + " (one of: " + list + ")");
  for (const auto& [value, name] : names)
    if (text == name) return value;
  at.Fail(what + " (one of: " + list + ")");
}

// The array size has to equal the number of entries: a larger one would leave null names at the
// end, which ReadName would turn into strings.
constexpr std::array<std::pair<CompareFunction, const char*>, 7> kCompare{{
    {CompareFunction::Always, "Always"},
    {CompareFunction::Less, "Less"},
    {CompareFunction::LessEqual, "LessEqual"},
    {CompareFunction::Equal, "Equal"},
    {CompareFunction::GreaterEqual, "GreaterEqual"},
    {CompareFunction::Greater, "Greater"},
    {CompareFunction::Never, "Never"},
}};

constexpr std::array<std::pair<CullMode, const char*>, 3> kCull{{
    {CullMode::Off, "Off"}, {CullMode::Back, "Back"}, {CullMode::Front, "Front"}}};

// One blend factor: a BlendMode name, or a property name starting with "_".
void ReadBlendFactor(const DataNode& at, BlendMode& fixed, int& property) {
  // Only one of the two outputs is written: a property name leaves the fixed factor at its
  // default, and a factor name leaves the property at -1. The two factors of a blend are read
  // separately, so ["_BlendSrc", "One"] takes the source per draw and keeps the destination fixed.
  const std::string& text = at.String("a blend factor name or a property name starting with \"_\"");
  if (!text.empty() && text[0] == '_') {
    property = Shader::PropertyToID(text);
    return;
  }
  for (const auto& entry : EnumNames(BlendMode{}))
    if (entry.name == text) {
      fixed = entry.value;
      return;
    }
  at.Fail("a blend factor (SrcAlpha, OneMinusSrcAlpha, One, ...) or a property name starting with \"_\"");
}

// The JSON type picks the kind of value. Every number becomes a float, so 24 is kept as 24.0 and
// not as an int, and four numbers become a Color, which ShaderValueAsVector reads back as the same
// four components.
ShaderValue ReadDefault(const DataNode& at) {
  const auto& j = at.json();
  if (j.is_number()) return j.get<float>();
  if (j.is_string()) {
    const std::string& name = j.get<std::string>();
    if (name == "white") return Texture2D::White();
    if (name == "black") return Texture2D::Black();
    at.Fail("a texture default, \"white\" or \"black\"");
  }
  const auto& a = at.Array("a number, an array of 4 numbers or a texture default (\"white\", \"black\")");
  if (a.size() != 4) at.Fail("an array of 4 numbers");
  float v[4];
  for (std::size_t i = 0; i < 4; ++i) {
    if (!a[i].is_number()) at.At(i).Fail("a number");
    v[i] = a[i].get<float>();
  }
  return Color(v[0], v[1], v[2], v[3]);
}

}  // namespace

// Built on the first call and kept for the rest of the process, so the default root is asked for
// once.
ShaderLibrary& ShaderLibrary::Shared() {
  static ShaderLibrary library(std::make_shared<DirectoryAssetFiles>(ResourceStore::DefaultRoot()));
  return library;
}

ShaderLibrary::ShaderLibrary(std::shared_ptr<const IAssetFiles> files) : files_(std::move(files)) {}

void ShaderLibrary::SetFiles(std::shared_ptr<const IAssetFiles> files) {
  files_ = std::move(files);
  // The caches are keyed by path alone, so entries from the old files would otherwise answer for
  // the new ones. Whoever still holds a loaded object keeps it alive through its shared pointer.
  shaders_.clear();
  textures_.clear();
  fonts_.clear();
}

// Fills a fresh Shader from the description. Optional keys that are absent leave the defaults of
// Shader and ShaderRenderState in place; "vertex" and "fragment" are read without such a fallback.
// A new key has to be added to the list in CheckKeys as well as read below.
std::shared_ptr<Shader> ShaderLibrary::Parse(const DataNode& root, const IAssetFiles& files, const std::string& name) {
  root.CheckKeys({"vertex", "fragment", "includes", "keywords", "queue", "blend", "zWrite", "zTest", "cull", "properties"},
                 "a shader description");
  auto shader = std::make_shared<Shader>();
  shader->name = name;
  std::string common;
  if (auto includes = root.Find("includes")) {
    includes->Array("an array of GLSL file paths");
    // The line break keeps the last line of an include apart from the text after it, which matters
    // when a file ends in a comment or a preprocessor line without one.
    for (std::size_t i = 0; i < includes->json().size(); ++i) common += ReadSource(includes->At(i), files) + "\n";
  }
  shader->vertexSource = common + ReadSource(root.Member("vertex"), files);
  shader->fragmentSource = common + ReadSource(root.Member("fragment"), files);
  if (auto keywords = root.Find("keywords")) {
    keywords->Array("an array of keyword names");
    for (std::size_t i = 0; i < keywords->json().size(); ++i) shader->keywords.push_back(keywords->At(i).String());
    if (shader->keywords.size() > 32) keywords->Fail("at most 32 keywords");
  }
  if (auto queue = root.Find("queue")) {
    if (!queue->json().is_number_integer()) queue->Fail("a whole number (2000 opaque, 3000 transparent, 4000 overlay)");
    shader->renderQueue = queue->json().get<int>();
  }
  if (auto blend = root.Find("blend")) {
    if (blend->IsString()) {
      // "Off" needs nothing stored, as a new BlendState is already disabled.
      if (blend->String() != "Off") blend->Fail("\"Off\" or an array of two blend factors");
    } else {
      const auto& pair = blend->Array("\"Off\" or an array of two blend factors");
      if (pair.size() != 2) blend->Fail("an array of two blend factors [source, destination]");
      BlendState& b = shader->state.blend;
      b.enabled = true;
      ReadBlendFactor(blend->At(0), b.src, b.srcProperty);
      ReadBlendFactor(blend->At(1), b.dst, b.dstProperty);
    }
  }
  if (auto zWrite = root.Find("zWrite")) {
    if (!zWrite->json().is_boolean()) zWrite->Fail("true or false");
    shader->state.zWrite = zWrite->json().get<bool>();
  }
  if (auto zTest = root.Find("zTest")) shader->state.zTest = ReadName(*zTest, kCompare, "a depth test");
  if (auto cull = root.Find("cull")) shader->state.cull = ReadName(*cull, kCull, "a cull mode");
  if (auto properties = root.Find("properties")) {
    for (const auto& [key, value] : properties->Object("an object of property defaults")) {
      if (DataNode::IsComment(key)) continue;
      shader->defaults[Shader::PropertyToID(key)] = ReadDefault(properties->Member(key));
    }
  }
  return shader;
}

std::shared_ptr<const Shader> ShaderLibrary::Load(const std::string& name) {
  if (auto it = shaders_.find(name); it != shaders_.end()) return it->second;
  // Checked before the name becomes part of a file path.
  if (!ResourceStore::IsValidPath(name)) throw Error("\"" + name + "\" is not a shader name");
  const std::string file = "shaders/" + name + ".json";
  std::optional<std::string> text = files_->Read(file);
  if (!text) throw Error("No shader \"" + name + "\" (" + file + " in " + files_->Describe() + ")");
  Json json = JsonParser::Parse(*text, file);
  std::shared_ptr<const Shader> shader = Parse(DataNode(json, file), *files_, name);
  // Reached only when parsing succeeded, so a faulty description is read again, and its fault
  // reported again, at each request.
  shaders_[name] = shader;
  return shader;
}

std::shared_ptr<const Shader> ShaderLibrary::Find(const std::string& name) {
  try {
    return Load(name);
  } catch (const Error& e) {
    Log::Error("render", e.what());
    return nullptr;
  }
}

std::shared_ptr<const Texture2D> ShaderLibrary::LoadTexture(const std::string& path) {
  if (auto it = textures_.find(path); it != textures_.end()) return it->second;
  std::optional<std::string> bytes = files_->Read(path);
  if (!bytes) throw Error("No picture \"" + path + "\" in " + files_->Describe());
  std::shared_ptr<Texture2D> texture = Texture2D::Decode(*bytes, path);
  texture->readable = false;
  texture->SetPixelSource(Texture2D::FileSource(files_, path));
  // The cache holds the same object that is returned, so callers asking for one path share one
  // texture.
  textures_[path] = texture;
  return texture;
}

std::shared_ptr<const Font> ShaderLibrary::LoadFont(const std::string& path) {
  // The empty path is resolved before the lookup, so asking for the default font by its path or by
  // nothing finds the same entry.
  const std::string file = path.empty() ? Font::kDefaultFontPath : path;
  if (auto it = fonts_.find(file); it != fonts_.end()) return it->second;
  std::optional<std::string> bytes = files_->Read(file);
  if (!bytes) throw Error("No font \"" + file + "\" in " + files_->Describe());
  std::shared_ptr<Font> font = Font::FromTrueType(std::move(*bytes), file);
  font->BakeAgainFrom(files_, file);
  fonts_[file] = font;
  return font;
}

}  // namespace Engine
