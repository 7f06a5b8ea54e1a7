#pragma once
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasBatch.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

/// One mesh (one sub-mesh of it) to draw with one material.
struct DrawCall {
  std::shared_ptr<const Mesh> mesh;
  int subMesh = 0;
  std::shared_ptr<const Material> material;
  Matrix4x4 objectToWorld;
  int queue = Shader::kGeometryQueue;
  float viewDepth = 0.0f;  // distance along the camera's view, for sorting
};

/// What one camera draws, in order.
struct CameraPass {
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor;
  Matrix4x4 view;
  Matrix4x4 projection;
  Vector3 position;
  // When set, drawn behind everything: after the opaque queues, on the far plane, depth tested.
  std::shared_ptr<const Material> skybox;
  std::vector<DrawCall> draws;             // sorted: by queue; opaque near to far, the rest far to near
};

/// Everything a renderer back end draws for one frame, built by the render system. Values the
/// shaders read from the engine (the light, time, screen) travel with it; material and global
/// property values are read from the materials and ShaderGlobals while drawing.
struct RenderFrame {
  int width = 1;
  int height = 1;
  float time = 0.0f;
  /// The scene's directional light: direction toward the light, colour × intensity (black when none).
  Vector3 toLight{0.0f, 1.0f, 0.0f};
  Color lightColor{0, 0, 0, 1};
  Color ambient{0, 0, 0, 1};
  std::vector<CameraPass> cameras;
  CanvasBatch canvas;  // drawn last, over every camera

  /// Draw calls over all cameras.
  std::size_t drawCount() const {
    std::size_t n = 0;
    for (const CameraPass& c : cameras) n += c.draws.size();
    return n;
  }
};

}  // namespace Engine
