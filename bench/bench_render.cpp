// The renderer's frame: building the draw lists for a level-sized scene (headless, no GL), laying
// out a floating text, and whole frames of 500 lit cubes, and of UI quads covering the screen,
// drawn by OpenGL through SDL's offscreen driver on Mesa (skipped when no context can be made).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/core/Error.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/window/Window.h"

using namespace Engine;

namespace {

// A camera looking down a track of `count` objects in rows, half opaque, a quarter transparent
// (sorted far to near), the rest sharing one material.
void BuildTrack(int count) {
  GameObject& eye = GameObject::Create("Camera");
  eye.transform().SetPosition({0, 4, -6});
  eye.transform().SetEulerAngles({25, 0, 0});
  eye.AddComponent<Camera>().clearFlags = CameraClearFlags::SolidColor;
  GameObject& sun = GameObject::Create("Sun");
  sun.transform().SetEulerAngles({50, -30, 0});
  sun.AddComponent<Light>();
  auto standard = Shader::Find("Quorlin/Standard");
  auto transparent = Shader::Find("Quorlin/Transparent");
  auto shared = std::make_shared<Material>(standard);
  for (int i = 0; i < count; ++i) {
    GameObject& o = GameObject::Create("Box");
    o.transform().SetPosition({static_cast<float>(i % 10) - 4.5f, 0.5f, static_cast<float>(i / 10) * 1.5f});
    o.transform().SetLocalScale({0.6f, 0.6f, 0.6f});
    o.AddComponent<MeshFilter>().SetSharedMesh(PrimitiveMeshes::Get(PrimitiveType::Box));
    auto& r = o.AddComponent<MeshRenderer>();
    if (i % 4 == 3) r.SetSharedMaterial(std::make_shared<Material>(transparent));
    else if (i % 2 == 0) r.SetSharedMaterial(std::make_shared<Material>(standard));
    else r.SetSharedMaterial(shared);
  }
}

void BM_BuildFrame(benchmark::State& state) {
  Runtime runtime;
  BuildTrack(static_cast<int>(state.range(0)));
  RenderSystem& renderer = runtime.Module<RenderSystem>();
  RenderFrame frame;
  for (auto _ : state) {
    renderer.BuildFrame(frame);
    benchmark::DoNotOptimize(frame.cameras.data());
  }
  state.counters["draws"] = static_cast<double>(frame.drawCount());
}
BENCHMARK(BM_BuildFrame)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_TextLayout(benchmark::State& state) {
  auto font = ShaderLibrary::Shared().LoadFont();
  for (auto _ : state) {
    TextLayout layout = font->Layout("Level 12  +25 coins  X3", {48.0f, TextAlignment::Center});
    benchmark::DoNotOptimize(layout.quads.data());
  }
}
BENCHMARK(BM_TextLayout)->Unit(benchmark::kMicrosecond);

void BM_GlFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Runtime runtime;
  Window window;
  WindowOptions options;
  options.hidden = true;
  try {
    window.Open(options);
  } catch (const Error& e) {
    state.SkipWithError(e.what());
    return;
  }
  RenderSystem& renderer = runtime.Module<RenderSystem>();
  renderer.SetBackend(window.CreateRenderBackend());
  BuildTrack(static_cast<int>(state.range(0)));
  renderer.Render();  // compile and upload outside the timing
  window.Present();
  for (auto _ : state) {
    renderer.Render();
    window.Present();  // finishes the frame offscreen
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  renderer.SetBackend(nullptr);
}
BENCHMARK(BM_GlFrame)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

// Whole GL frames of nothing but the UI: `n` alpha-blended quads each covering the screen, as a
// dimmed background and a large panel cover it; what one screenful of UI costs the rasteriser.
void BM_GlCanvas(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Runtime runtime;
  Window window;
  WindowOptions options;
  options.hidden = true;
  options.width = 540;
  options.height = 960;
  try {
    window.Open(options);
  } catch (const Error& e) {
    state.SkipWithError(e.what());
    return;
  }
  std::unique_ptr<IRenderBackend> backend = window.CreateRenderBackend();
  RenderFrame frame;
  frame.width = window.drawableWidth();
  frame.height = window.drawableHeight();
  for (int i = 0; i < state.range(0); ++i)
    frame.canvas.AddQuad(0, 0, static_cast<float>(frame.width), static_cast<float>(frame.height), Color(0.1f, 0.1f, 0.2f, 0.7f));
  backend->Execute(frame);  // compile outside the timing
  window.Present();
  for (auto _ : state) {
    backend->Execute(frame);
    window.Present();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GlCanvas)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
