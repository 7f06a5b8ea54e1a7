#pragma once
// Asset kinds of the renderer in the resource store, so designer fields can name shaders,
// textures, meshes and materials by path (AssetRef<const Shader>, AssetRef<Material>, ...).
#include <memory>
#include <string>
#include <vector>

#include "engine/data/AssetKind.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace Engine {

/// shaders/<name>.json, described at ShaderLibrary.
template <>
struct AssetKind<const Shader> {
  static std::string What() { return "shader"; }
  static std::vector<std::string> Folders() { return {"shaders"}; }
  static std::shared_ptr<const Shader> Read(const DataNode& root, ReadContext& context, const std::string& path);
};

/// textures/<path>.json: {"image": "Vignette/Edge.png", "filter": "Point" | "Bilinear" |
/// "Trilinear", "wrap": "Clamp" | "Repeat", "mipmaps": false, "readable": false}; the image path
/// is relative to textures/. Or a generated picture instead of "image": {"neutralLut": 32}. An
/// image's pixels leave the CPU once uploaded unless "readable" is true (Texture2D::readable);
/// a generated picture is always readable.
template <>
struct AssetKind<const Texture2D> {
  static std::string What() { return "texture"; }
  static std::vector<std::string> Folders() { return {"textures"}; }
  static std::shared_ptr<const Texture2D> Read(const DataNode& root, ReadContext& context, const std::string& path);
};

/// meshes/<path>.json: {"vertices": [[x, y, z], ...], "normals": [...] (left out: computed),
/// "uv0" ... "uv3": [[u, v] or [x, y, z, w], ...] ("uv" is uv0), "colors": [colour, ...],
/// "triangles": [i, ...] or "subMeshes": [[i, ...], [i, ...]]}. Triangles run clockwise seen
/// from their front.
template <>
struct AssetKind<const Mesh> {
  static std::string What() { return "mesh"; }
  static std::vector<std::string> Folders() { return {"meshes"}; }
  static std::shared_ptr<const Mesh> Read(const DataNode& root, ReadContext& context, const std::string& path);
};

/// materials/<path>.json: {"shader": "Quorlin/Standard", "queue": 2000, "keywords": ["LUT"],
/// "floats": {"_Shininess": 24}, "ints": {"_Vertical": 1}, "colors": {"_Color": [1, 0, 0, 1]},
/// "vectors": {"_SpecDir": [0, 1, 0, 0]}, "textures": {"_MainTex": "Vignette/Edge"}}. One
/// material object per path, shared by everything that names it.
template <>
struct AssetKind<Material> {
  static std::string What() { return "material"; }
  static std::vector<std::string> Folders() { return {"materials"}; }
  static std::shared_ptr<Material> Read(const DataNode& root, ReadContext& context, const std::string& path);
};

}  // namespace Engine
