/*
 * Reads sprite atlases and single sprite values from data nodes, checking them as it goes and
 * reporting a fault on the node that holds it. An atlas is read texture path and size first,
 * because each sprite copies both and its rectangle is checked against the size. A sprite value is
 * null, a name looked up in a referenced atlas through GetSprite, or a whole texture. Both readers
 * share the path, pair and border helpers.
 */
#include "engine/ui/SpriteAtlas.h"

#include <set>

#include "engine/data/ResourceStore.h"
#include "engine/ui/UiValueTraits.h"

namespace Engine::Ui {

// Searches in order and returns a pointer into the atlas's own list, or null for an unknown name;
// the pointer must not outlive the atlas.
const Sprite* SpriteAtlas::GetSprite(std::string_view name) const {
  for (const Sprite& s : sprites_)
    if (s.name == name) return &s;
  return nullptr;
}

namespace {

Vector2 ReadPair(const DataNode& n, const std::string& expected) {
  auto v = detail::ReadNumbers(n, 2, 2, expected);
  return {v[0], v[1]};
}

Vector4 ReadBorder(const DataNode& n) {
  auto v = detail::ReadNumbers(n, 4, 4, "a border, an array of 4 numbers [left, bottom, right, top], none negative");
  // Zero is allowed and means no frame on that side.
  for (float x : v)
    if (x < 0.0f) n.Fail("a border, an array of 4 numbers [left, bottom, right, top], none negative");
  return {v[0], v[1], v[2], v[3]};
}

const std::string& ReadTexturePath(const DataNode& n) {
  const std::string& path = n.String("the path of a texture under assets/ (a string)");
  // Accepts only non-empty relative paths with forward slashes. The ".." test looks anywhere in
  // the text, so a file name such as "a..b.png" is refused as well.
  if (path.empty() || path.find("..") != std::string::npos || path.front() == '/' ||
      path.find('\\') != std::string::npos)
    n.Fail("the path of a texture under assets/, such as \"textures/ui/Main.png\" (got " + DataNode::Quote(path) + ")");
  return path;
}

Sprite ReadAtlasSprite(const DataNode& n, const std::string& texture, Vector2 size, ReadContext& context) {
  n.Object("a sprite: {\"name\": ..., \"rect\": [x, y, width, height]}");
  n.CheckKeys({"name", "rect", "border", "pivot"}, "a sprite");
  Sprite s;
  s.name = n.Member("name").String("the sprite's name (a string)");
  s.texture = texture;
  s.textureSize = size;
  DataNode rectNode = n.Member("rect");
  s.rect = ValueTraits<Rect>::Read(rectNode, context);
  // Touching the far edge is allowed: in a texture 256 wide, x 200 with width 56 ends at 256 and
  // passes, while width 60 ends at 260 and fails.
  if (s.rect.width <= 0.0f || s.rect.height <= 0.0f || s.rect.x < 0.0f || s.rect.y < 0.0f || s.rect.xMax() > size.x ||
      s.rect.yMax() > size.y)
    rectNode.Fail("a rectangle of positive size inside the " + std::to_string(static_cast<int>(size.x)) + " x " +
                  std::to_string(static_cast<int>(size.y)) + " texture");
  if (auto b = n.Find("border")) s.border = ReadBorder(*b);
  if (auto p = n.Find("pivot")) s.pivot = ReadPair(*p, "a pivot, an array of 2 numbers [x, y]");
  return s;
}

}  // namespace
}  // namespace Engine::Ui

namespace Engine {

std::shared_ptr<const Ui::SpriteAtlas> AssetKind<const Ui::SpriteAtlas>::Read(const DataNode& root,
                                                                              ReadContext& context,
                                                                              const std::string&) {
  root.Object("a sprite atlas: {\"texture\": ..., \"size\": [w, h], \"sprites\": [...]}");
  root.CheckKeys({"texture", "size", "sprites"}, "a sprite atlas");
  std::string texture = Ui::ReadTexturePath(root.Member("texture"));
  DataNode sizeNode = root.Member("size");
  Vector2 size = Ui::ReadPair(sizeNode, "the texture's size in pixels, an array of 2 numbers [width, height]");
  if (size.x <= 0.0f || size.y <= 0.0f) sizeNode.Fail("the texture's size in pixels, both positive");
  DataNode list = root.Member("sprites");
  const auto& array = list.Array("an array of sprites");
  std::vector<Ui::Sprite> sprites;
  std::set<std::string> names;
  for (std::size_t i = 0; i < array.size(); ++i) {
    sprites.push_back(Ui::ReadAtlasSprite(list.At(i), texture, size, context));
    // GetSprite returns the first match, so a second sprite of the same name could not be reached.
    // The set's insert reports the repeat, and the failure lands on the later sprite's name.
    if (!names.insert(sprites.back().name).second)
      list.At(i).Member("name").Fail("a name no other sprite of the atlas has (" +
                                     DataNode::Quote(sprites.back().name) + " is taken)");
  }
  // The texture path is moved only now, after the loop has copied it into the sprites.
  return std::make_shared<const Ui::SpriteAtlas>(std::move(texture), size, std::move(sprites));
}

Ui::Sprite ValueTraits<Ui::Sprite>::Read(const DataNode& n, ReadContext& context) {
  const std::string expected =
      "a sprite: {\"atlas\": \"<atlas path>\", \"sprite\": \"<name>\"}, {\"texture\": \"<texture path>\"} or null";
  // Null gives a default Sprite, which has no texture and so counts as blank.
  if (n.IsNull()) return {};
  n.Object(expected);
  if (n.Find("atlas")) {
    n.CheckKeys({"atlas", "sprite"}, "a sprite of an atlas");
    auto atlas = detail::LoadReferencedAsset<const Ui::SpriteAtlas>(context, n.Member("atlas"));
    DataNode nameNode = n.Member("sprite");
    const std::string& name = nameNode.String("the name of a sprite of the atlas (a string)");
    // Returned by value, so the result does not depend on the atlas staying loaded.
    if (const Ui::Sprite* s = atlas->GetSprite(name)) return *s;
    // Lists the atlas's names for the message, so that a misspelt one is easy to correct.
    std::string known;
    for (const Ui::Sprite& s : atlas->sprites()) known += (known.empty() ? "" : ", ") + s.name;
    nameNode.Fail("the name of a sprite of the atlas (got " + DataNode::Quote(name) +
                  "; known: " + (known.empty() ? "none" : known) + ")");
  }
  if (!n.Find("texture")) n.Fail(expected);
  n.CheckKeys({"texture", "size", "border"}, "a sprite of a whole texture");
  Ui::Sprite s;
  s.texture = Ui::ReadTexturePath(n.Member("texture"));
  // A whole texture has no name of its own in the data, so its path serves as one.
  s.name = s.texture;
  // Without a size, rect and textureSize stay zero and uv() covers the whole texture. With one,
  // the rect spans exactly that size, so uv() again gives 0 to 1.
  if (auto size = n.Find("size")) {
    Vector2 v = Ui::ReadPair(*size, "the texture's size in pixels, an array of 2 numbers [width, height]");
    if (v.x <= 0.0f || v.y <= 0.0f) size->Fail("the texture's size in pixels, both positive");
    s.rect = {0.0f, 0.0f, v.x, v.y};
    s.textureSize = v;
  }
  if (auto b = n.Find("border")) s.border = Ui::ReadBorder(*b);
  return s;
}

}  // namespace Engine
