#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/data/DataNode.h"
#include "engine/data/IAssetFiles.h"
#include "engine/render/Font.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace Engine {

/// The renderer's own reads of the assets folder, cached by path: shader descriptions
/// (shaders/<name>.json and their GLSL files), pictures by file path ("textures/ui/atlas.png",
/// as the UI names them) and fonts ("fonts/DejaVuSans.ttf"). Frame thread only.
///
/// A shader description:
///
///     {"vertex": "Quorlin/Standard.vert", "fragment": "Quorlin/Standard.frag",
///      "includes": ["Common/Lighting.glsl"],          // put before both stages, in order
///      "keywords": ["LUT", "SCREENSPACE_FOG"],         // variants the program has
///      "queue": 2000,
///      "blend": "Off" | ["SrcAlpha", "OneMinusSrcAlpha"] | ["_BlendSrc", "_BlendDst"],
///      "zWrite": true, "zTest": "LessEqual", "cull": "Back",
///      "properties": {"_Color": [1, 1, 1, 1], "_Shininess": 24, "_MainTex": "white"}}
///
/// GLSL paths are relative to shaders/. Blend factors starting with "_" name integer material
/// properties read per draw.
class ShaderLibrary {
 public:
  /// The library over ResourceStore::DefaultRoot().
  static ShaderLibrary& Shared();

  explicit ShaderLibrary(std::shared_ptr<const IAssetFiles> files);
  /// Reads from `files` from now on and forgets what was loaded.
  void SetFiles(std::shared_ptr<const IAssetFiles> files);
  const IAssetFiles& files() const { return *files_; }

  /// The shader `name`; a DataError when its description is faulty, an Error when there is none.
  std::shared_ptr<const Shader> Load(const std::string& name);
  /// Like Load, but logs the fault and answers null.
  std::shared_ptr<const Shader> Find(const std::string& name);
  /// The picture at `path` under the assets folder; an Error when missing or unreadable.
  std::shared_ptr<const Texture2D> LoadTexture(const std::string& path);
  /// The font at `path` (empty: the default font); an Error when missing or unreadable.
  std::shared_ptr<const Font> LoadFont(const std::string& path = {});

  /// Parses a shader description; GLSL files come from `files`.
  static std::shared_ptr<Shader> Parse(const DataNode& root, const IAssetFiles& files, const std::string& name);

 private:
  std::shared_ptr<const IAssetFiles> files_;
  std::map<std::string, std::shared_ptr<const Shader>> shaders_;
  std::map<std::string, std::shared_ptr<const Texture2D>> textures_;
  std::map<std::string, std::shared_ptr<const Font>> fonts_;
};

}  // namespace Engine
