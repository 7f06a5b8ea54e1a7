#pragma once
// A headless scene for renderer tests: a runtime with the null renderer, a 540×960 screen, and
// the process-wide drawing state (shader globals, render settings) reset around each test.
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace RenderTest {

using namespace Engine;

inline std::shared_ptr<Shader> PlainShader(int queue = Shader::kGeometryQueue) {
  auto s = std::make_shared<Shader>();
  s->name = "Test/Plain";
  s->renderQueue = queue;
  return s;
}

struct RenderFixture : ::testing::Test {
  Runtime runtime;
  RenderSystem& renderer = runtime.Module<RenderSystem>();

  Camera& MakeCamera(Vector3 position = {0, 0, -10}, Vector3 euler = {0, 0, 0}) {
    GameObject& o = GameObject::Create("Camera");
    o.transform().SetPosition(position);
    o.transform().SetEulerAngles(euler);
    return o.AddComponent<Camera>();
  }

  MeshRenderer& MakeBox(const char* name, Vector3 position, std::shared_ptr<Material> material) {
    GameObject& o = GameObject::Create(name);
    o.transform().SetPosition(position);
    o.AddComponent<MeshFilter>().SetSharedMesh(PrimitiveMeshes::Get(PrimitiveType::Box));
    auto& r = o.AddComponent<MeshRenderer>();
    r.SetSharedMaterial(std::move(material));
    return r;
  }
};

}  // namespace RenderTest
