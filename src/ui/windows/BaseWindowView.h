#pragma once
#include "engine/scene/Component.h"

namespace UI::Windows {

/// The root component of a window's view template: the window's widgets hang below it. A view
/// starts hidden and is shown and hidden only through its controller.
class BaseWindowView : public Engine::Component {
 public:
  /// Activates the view's object and draws it above its siblings.
  void Show();
  /// Deactivates the view's object; its children, fields and subscriptions stay.
  void Hide();
};

}  // namespace UI::Windows
