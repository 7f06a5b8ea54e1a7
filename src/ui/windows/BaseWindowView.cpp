/*
 * Switches a window's object on and off; only showing changes its place among its siblings.
 */
#include "ui/windows/BaseWindowView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace UI::Windows {

void BaseWindowView::Show() {
  gameObject().SetActive(true);
  transform().SetAsLastSibling();
}

void BaseWindowView::Hide() { gameObject().SetActive(false); }

}  // namespace UI::Windows
