#pragma once
#include <string>

#include "engine/core/Error.h"
#include "engine/data/Instantiate.h"
#include "engine/di/Container.h"
#include "engine/di/Deps.h"
#include "engine/di/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/windows/WindowsViewContainer.h"

namespace UI::Windows {

/// Makes window views from the designers' templates, injected by the UI scene's container, hidden
/// and laid over the whole views root. One per UI scene.
class WindowViewsFactory {
 public:
  using Inject = Engine::Di::Deps<Engine::Di::Container&, WindowsViewContainer&, Engine::Ui::RectTransform&>;
  /// Stores the three, then builds the container's lookup (Initialize).
  WindowViewsFactory(Engine::Di::Container& container, WindowsViewContainer& windowsViewContainer,
                     Engine::Ui::RectTransform& viewsRoot);

  /// A new, inactive view of type T under the views root. A type the list lacks has no template
  /// to copy: the error stops the caller (the window's first open).
  template <typename T>
  T& CreateView() {
    auto view = windowsViewContainer.GetView<T>();
    if (!view) throw Engine::Error("Cannot instantiate the view " + Engine::Di::TypeName<T>() + ": it has no template");
    Engine::GameObject& copy = Engine::Instantiate(*view, nullptr, &container);
    T* component = copy.GetComponent<T>();  // the template is keyed by its root's view type
    copy.SetActive(false);  // a window starts hidden
    Place(copy);
    return *component;
  }

 private:
  /// Under the views root, keeping its world placement, then stretched over it.
  void Place(Engine::GameObject& view);

  Engine::Di::Container& container;
  WindowsViewContainer& windowsViewContainer;
  Engine::Ui::RectTransform& viewsRoot;
};

}  // namespace UI::Windows
