/*
 * Builds the template lookup on construction and lays each new view over the views root.
 */
#include "ui/windows/WindowViewsFactory.h"

namespace UI::Windows {

WindowViewsFactory::WindowViewsFactory(Engine::Di::Container& container, WindowsViewContainer& windowsViewContainer,
                                       Engine::Ui::RectTransform& viewsRoot)
    : container(container), windowsViewContainer(windowsViewContainer), viewsRoot(viewsRoot) {
  windowsViewContainer.Initialize();
}

void WindowViewsFactory::Place(Engine::GameObject& view) {
  auto* rect = view.GetComponent<Engine::Ui::RectTransform>();
  // Without a RectTransform the view is not moved under the root.
  if (!rect) return;
  view.transform().SetParent(&viewsRoot.transform(), true);
  rect->SetAnchoredPosition({0.0f, 0.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
  // Keeping the world placement while changing parent can alter the local scale, so it is reset.
  view.transform().SetLocalScale(Engine::Vector3::one);
}

}  // namespace UI::Windows
