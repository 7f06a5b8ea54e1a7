/*
 * Runs Dear ImGui on an SDL2 window and its OpenGL context. BeginFrame opens a GUI frame that
 * other code may fill with ImGui calls, and EndFrame draws it over what is already in the
 * framebuffer. The inFrame_ flag pairs the two, so a second call of either in a row does nothing.
 */
#include "engine/window/DebugOverlay.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

namespace Engine {

DebugOverlay::DebugOverlay(SDL_Window* window, void* glContext, bool es) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini beside the program
  ImGui::StyleColorsDark();
  ImGui::GetStyle().ScaleAllSizes(1.5f);
  ImGui::GetIO().FontGlobalScale = 1.5f;
  ImGui_ImplSDL2_InitForOpenGL(window, glContext);
  ImGui_ImplOpenGL3_Init(es ? "#version 300 es" : "#version 330 core");
}

DebugOverlay::~DebugOverlay() {
  // A frame still open is closed undrawn, then the back ends go before the context they are
  // registered with.
  if (inFrame_) ImGui::EndFrame();
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

bool DebugOverlay::ProcessEvent(const SDL_Event& event) {
  ImGui_ImplSDL2_ProcessEvent(&event);
  // Keyboard events reach ImGui too, but are never reported as taken.
  const bool pointer = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
                       event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEWHEEL;
  return pointer && ImGui::GetIO().WantCaptureMouse;
}

void DebugOverlay::BeginFrame() {
  if (inFrame_) return;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  inFrame_ = true;
}

void DebugOverlay::EndFrame() {
  if (!inFrame_) return;
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  // The GLES back end leaves an enum error set; the game's own error checks must not see it.
  while (glGetError() != GL_NO_ERROR) {
  }
  inFrame_ = false;
}

}  // namespace Engine
