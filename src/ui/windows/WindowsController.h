#pragma once
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "ui/windows/IWindowController.h"
#include "ui/windows/WindowControllersFactory.h"

namespace UI::Windows {

/// The UI scene's window manager: opens and closes windows, named by their controller type, on
/// a stack whose top is the front-most window. A normal open hides the top first; a modal open
/// leaves it visible. A normal close shows the new top again; a modal close shows nothing. A
/// window's controller (and with it its view) is made on its first open and kept. The stack may
/// hold one controller several times; a close always pops the top, whichever it is, and closing
/// an empty stack does nothing. Frame thread only; when a call returns, the views are already
/// shown or hidden.
class WindowsController {
 public:
  using Inject = Engine::Di::Deps<WindowControllersFactory&>;
  explicit WindowsController(WindowControllersFactory& windowControllersFactory)
      : windowControllersFactory(windowControllersFactory) {}
  /// Disposes the controllers it made (the UI scene's end), so none stays joined to a list.
  ~WindowsController();
  WindowsController(const WindowsController&) = delete;
  WindowsController& operator=(const WindowsController&) = delete;

  /// Normal open: hides the top window, then shows and pushes T's.
  template <typename T>
  void ShowWindow() {
    if (!openedWindows.empty()) openedWindows.back()->HideWindow();
    Show<T>();
  }
  /// Modal open: shows and pushes T's, the window below stays visible.
  template <typename T>
  void ShowModalWindow() {
    Show<T>();
  }
  /// Normal close: pops and hides the top, then shows the new top again.
  void HideWindow();
  /// Modal close: pops and hides the top only.
  void HideModalWindow();

  /// The open windows, bottom first (tests and tools).
  const std::vector<IWindowController*>& OpenedWindows() const { return openedWindows; }

  /// Diagnostics only (a run's report, tools): raised after every push and every pop with the
  /// stack as it then stands. The windows themselves never join it. Starts empty.
  Engine::Event<const std::vector<IWindowController*>&> OnStackChanged;

 private:
  template <typename T>
  void Show() {
    auto found = windows.find(typeid(T));
    if (found == windows.end()) {
      std::unique_ptr<T> made = windowControllersFactory.Create<T>();
      if constexpr (std::is_base_of_v<Engine::Di::IDisposable, T>) disposables_.push_back(made.get());
      found = windows.emplace(typeid(T), std::move(made)).first;
    }
    IWindowController& window = *found->second;
    window.ShowWindow();
    openedWindows.push_back(&window);
    OnStackChanged(openedWindows);
  }

  WindowControllersFactory& windowControllersFactory;
  std::vector<IWindowController*> openedWindows;  // a stack: back() is the top
  std::unordered_map<std::type_index, std::unique_ptr<IWindowController>> windows;
  std::vector<Engine::Di::IDisposable*> disposables_;  // in making order, disposed in reverse
};

}  // namespace UI::Windows
