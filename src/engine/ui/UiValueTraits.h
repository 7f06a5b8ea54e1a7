#pragma once
// How the UI's own value types are written in designer files: sprite atlases as assets, sprites
// and rectangles as field values.
#include <memory>
#include <string>
#include <vector>

#include "engine/data/AssetKind.h"
#include "engine/data/ValueTraits.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiDrawList.h"

namespace Engine {

/// Sprite atlases: JSON files in textures/ (see SpriteAtlas).
template <>
struct AssetKind<const Ui::SpriteAtlas> {
  static std::string What() { return "sprite atlas"; }
  static std::vector<std::string> Folders() { return {"textures"}; }
  static std::shared_ptr<const Ui::SpriteAtlas> Read(const DataNode& root, ReadContext& context,
                                                     const std::string& path);
};

/// A rectangle: [x, y, width, height].
template <>
struct ValueTraits<Ui::Rect> : PlainValue<Ui::Rect> {
  static Ui::Rect Read(const DataNode& n, ReadContext&) {
    auto v = detail::ReadNumbers(n, 4, 4, "a rectangle, an array of 4 numbers [x, y, width, height]");
    return {v[0], v[1], v[2], v[3]};
  }
};

/// A sprite field:
///   {"atlas": "ui/Main", "sprite": "coins_icon"}   a sprite of an atlas (checked when read)
///   {"texture": "textures/ui/Back.png", "size": [w, h], "border": [l, b, r, t]}
///                                                  a whole texture ("size", "border" optional)
///   null                                           no sprite: a blank picture
template <>
struct ValueTraits<Ui::Sprite> : PlainValue<Ui::Sprite> {
  static Ui::Sprite Read(const DataNode& n, ReadContext& context);
};

}  // namespace Engine

namespace Engine::Ui {

constexpr auto EnumNames(TextAlignment) {
  return std::to_array<EnumName<TextAlignment>>({{TextAlignment::UpperLeft, "UpperLeft"},
                                                 {TextAlignment::UpperCenter, "UpperCenter"},
                                                 {TextAlignment::UpperRight, "UpperRight"},
                                                 {TextAlignment::MiddleLeft, "MiddleLeft"},
                                                 {TextAlignment::MiddleCenter, "MiddleCenter"},
                                                 {TextAlignment::MiddleRight, "MiddleRight"},
                                                 {TextAlignment::LowerLeft, "LowerLeft"},
                                                 {TextAlignment::LowerCenter, "LowerCenter"},
                                                 {TextAlignment::LowerRight, "LowerRight"}});
}

constexpr auto EnumNames(RadialOrigin) {
  return std::to_array<EnumName<RadialOrigin>>({{RadialOrigin::Bottom, "Bottom"},
                                                {RadialOrigin::Right, "Right"},
                                                {RadialOrigin::Top, "Top"},
                                                {RadialOrigin::Left, "Left"}});
}

}  // namespace Engine::Ui
