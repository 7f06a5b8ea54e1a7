#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"

namespace Engine {
class Scene;
class SceneLoader;
class SceneManager;
namespace Di {
class Container;
}
}  // namespace Engine
namespace QuorlinCommon::SaveSystem {
class DataContainer;
}
namespace QuorlinCommon::UserProfile {
class BaseUserProfileModel;
}
namespace UI::Hud {
class HudView;
}
namespace UI::Windows {
class IWindowController;
class WindowsController;
}  // namespace UI::Windows

namespace App {

class GameReport;

/// Writes what happens around the level into the report (the value of each event in GameReport.h):
/// scene loads and unloads, the window stack, the HUD counter's text, the wallet and the saves.
/// It joins the project's save container and wallet at once, and a scene's window manager and
/// HUD when that scene has loaded (the flow loads them over several frames); it leaves a scene's
/// lists before the scene goes. Frame thread only; the scene manager, the loader and the project
/// context must outlive it (it keeps the save container and the wallet model alive itself).
class FlowWatch {
 public:
  FlowWatch(GameReport& report, Engine::SceneManager& scenes, Engine::SceneLoader& loader,
            Engine::Di::Container& project);
  ~FlowWatch();
  FlowWatch(const FlowWatch&) = delete;
  FlowWatch& operator=(const FlowWatch&) = delete;

  /// After every frame: the HUD counter's text, when it changed.
  void Poll();
  /// True from the frame whose window stack first held the main screen (it is drawn in it).
  bool mainScreenShown() const { return mainScreenShown_; }

  /// A window controller's name in the report: its class without namespace and without the
  /// "WindowController" ending ("MainScreen", "Victory").
  static std::string WindowName(const UI::Windows::IWindowController& window);

 private:
  void Loaded(Engine::Scene& scene);
  void Unloading(Engine::Scene& scene);
  void OnStack(const std::vector<UI::Windows::IWindowController*>& stack);
  void OnWallet();
  double Balance() const;

  GameReport& report_;
  Engine::SceneManager& scenes_;
  Engine::SceneLoader& loader_;
  std::shared_ptr<QuorlinCommon::SaveSystem::DataContainer> saves_;
  std::shared_ptr<QuorlinCommon::UserProfile::BaseUserProfileModel> profile_;
  std::string currency_;
  double balance_ = 0.0;
  Engine::EventId loadedId_ = 0, unloadedId_ = 0, savedId_ = 0, walletId_ = 0;

  // The window manager joined, and the scene whose context made it.
  UI::Windows::WindowsController* windows_ = nullptr;
  const Engine::Scene* windowsScene_ = nullptr;
  Engine::EventId stackId_ = 0;

  bool mainScreenShown_ = false;

  Engine::Handle<UI::Hud::HudView> hud_;
  std::string hudText_;
  bool hudSeen_ = false;
};

}  // namespace App
