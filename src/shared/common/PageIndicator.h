#pragma once
#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/data/Fields.h"
#include "engine/data/TemplateDef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Engine::Ui {
class Toggle;
class ToggleGroup;
}  // namespace Engine::Ui

namespace UI::Widgets {

/// A row of toggles, one per page, of which the group on the same object keeps the selected one
/// on. Indicators are copies of a template made under this object the first time they are
/// needed and kept: Clear hides them and a later AddPage shows them again, in order.
class PageIndicator final : public Engine::Component {
 public:
  /// Shows one more indicator (reusing a hidden one when there is one), switched off.
  void AddPage();
  /// Hides every indicator and forgets the pages; the toggles are kept for reuse.
  void Clear();
  /// Switches on the indicator of `pageNumber` (the group switches the others off); a number
  /// outside the pages changes nothing.
  void SelectPage(int pageNumber);

  int Count() const { return pagesCount; }
  int SelectedPage() const { return selectedPage; }
  /// Every indicator made so far, shown or hidden, in page order.
  const std::vector<Engine::Handle<Engine::Ui::Toggle>>& Indicators() const { return indicators; }

  /// Designer field: "pageIndicatorPrefab" (a template whose root carries a Toggle).
  static void Describe(Engine::Fields<PageIndicator>& f);

  // Designer field.
  Engine::AssetRef<const Engine::TemplateDef> pageIndicatorPrefab;

 protected:
  void Awake() override;

 private:
  Engine::Ui::Toggle* MakeIndicator();

  std::vector<Engine::Handle<Engine::Ui::Toggle>> indicators;
  Engine::Handle<Engine::Ui::ToggleGroup> toggleGroup;
  int pagesCount = 0;
  int selectedPage = 0;
};

}  // namespace UI::Widgets
