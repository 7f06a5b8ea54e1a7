#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/data/Fields.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Which point of the text block sits at the object's origin.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

constexpr auto EnumNames(TextAnchor) {
  return std::to_array<EnumName<TextAnchor>>({{TextAnchor::UpperLeft, "UpperLeft"},
                                              {TextAnchor::UpperCenter, "UpperCenter"},
                                              {TextAnchor::UpperRight, "UpperRight"},
                                              {TextAnchor::MiddleLeft, "MiddleLeft"},
                                              {TextAnchor::MiddleCenter, "MiddleCenter"},
                                              {TextAnchor::MiddleRight, "MiddleRight"},
                                              {TextAnchor::LowerLeft, "LowerLeft"},
                                              {TextAnchor::LowerCenter, "LowerCenter"},
                                              {TextAnchor::LowerRight, "LowerRight"}});
}

constexpr auto EnumNames(TextAlignment) {
  return std::to_array<EnumName<TextAlignment>>(
      {{TextAlignment::Left, "Left"}, {TextAlignment::Center, "Center"}, {TextAlignment::Right, "Right"}});
}

/// Text in the 3D world (floating texts over pickups): a flat mesh of glyph quads in the object's
/// x-y plane, readable from a camera looking along +z, drawn with the "Engine/Text" shader in the
/// transparent queue. A line is characterSize × (fontSize, or 10 when 0) / 10 world units high.
/// The mesh is rebuilt when a field changed since the last draw; colour changes only touch the
/// material.
class TextMesh final : public Renderer {
 public:
  std::string text;
  Color color = Color::white;
  float characterSize = 1.0f;
  int fontSize = 0;
  TextAnchor anchor = TextAnchor::UpperLeft;
  TextAlignment alignment = TextAlignment::Left;
  float lineSpacing = 1.0f;
  /// Null: the default font.
  std::shared_ptr<const Font> font;

  std::shared_ptr<const Mesh> meshToDraw() override;
  /// Width and height of the text block in the object's units (builds the mesh when needed).
  Vector2 size();

  static void Describe(Fields<TextMesh>& f);

 protected:
  void Awake() override;

 private:
  struct Built {
    std::string text;
    float characterSize = 0.0f;
    int fontSize = -1;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    float lineSpacing = 0.0f;
    const Font* font = nullptr;
    bool operator==(const Built&) const = default;
  };
  bool Rebuild();

  std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
  Built built_;
  Vector2 size_;
  bool failed_ = false;
};

}  // namespace Engine
