/*
 * Closes windows by popping the stack and, when destroyed, disposes the controllers it made.
 */
#include "ui/windows/WindowsController.h"

#include <exception>

#include "engine/core/Log.h"

namespace UI::Windows {

WindowsController::~WindowsController() {
  for (auto it = disposables_.rbegin(); it != disposables_.rend(); ++it) {
    // An exception leaving a destructor would end the program, so each Dispose is caught
    // separately.
    try {
      (*it)->Dispose();
    } catch (const std::exception& e) {
      Engine::Log::Error("ui", e.what());  // the others still leave their lists
    }
  }
}

void WindowsController::HideWindow() {
  if (openedWindows.empty()) return;
  IWindowController* top = openedWindows.back();
  openedWindows.pop_back();
  top->HideWindow();
  OnStackChanged(openedWindows);
  // With A below B, closing B reports a stack of A alone, then shows A.
  if (!openedWindows.empty()) openedWindows.back()->ShowWindow();
}

void WindowsController::HideModalWindow() {
  if (openedWindows.empty()) return;
  IWindowController* top = openedWindows.back();
  openedWindows.pop_back();
  top->HideWindow();
  OnStackChanged(openedWindows);
}

}  // namespace UI::Windows
