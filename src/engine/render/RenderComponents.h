#pragma once

namespace Engine {

class ComponentRegistry;

/// Registers the renderer's components for templates and scenes:
///   "MeshFilter"    "primitive" (Box, Sphere, Capsule, Cylinder, Plane, Quad) or "mesh" (meshes/ path)
///   "MeshRenderer"  "material" or "materials" (materials/ paths)
///   "Camera"        "fieldOfView", "nearClipPlane", "farClipPlane", "clearFlags", "backgroundColor",
///                   "depth", "cullingMask"
///   "Light"         "color", "intensity"
///   "TextMesh"      "text", "color", "characterSize", "fontSize", "anchor", "alignment",
///                   "lineSpacing", "font" (a font file under the assets folder)
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace Engine
