/*
 * Keeps a pool of toggles in which a page's number is its index in indicators. The first
 * pagesCount entries are the pages in use, and those after them are hidden spares. AddPage takes
 * the next spare or makes a toggle, Clear turns them all into spares, and SelectPage accepts only
 * pages in use.
 */
#include "shared/common/PageIndicator.h"

#include <cstddef>

#include "engine/core/Log.h"
#include "engine/data/Instantiate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace UI::Widgets {

void PageIndicator::Awake() { toggleGroup = GetComponent<Engine::Ui::ToggleGroup>(); }

void PageIndicator::AddPage() {
  const auto index = static_cast<std::size_t>(pagesCount);
  // After three pages and a Clear the count is 0, so the next three calls reuse entries 0 to 2 and
  // the fourth makes a new one.
  Engine::Ui::Toggle* toggle = index < indicators.size() ? indicators[index].Get() : MakeIndicator();
  if (!toggle) return;
  // Switched off before it joins the group, so a new page does not enter as a selected one.
  toggle->SetIsOn(false);
  toggle->gameObject().SetActive(true);
  if (toggleGroup) toggleGroup->RegisterToggle(*toggle);
  ++pagesCount;
}

void PageIndicator::Clear() {
  for (const auto& handle : indicators) {
    Engine::Ui::Toggle* toggle = handle.Get();
    if (!toggle) continue;
    toggle->SetIsOn(false);
    // AddPage registers the toggle again when it is reused, so hidden spares stay out of the
    // group.
    if (toggleGroup) toggleGroup->UnregisterToggle(*toggle);
    toggle->gameObject().SetActive(false);
  }
  pagesCount = 0;
  selectedPage = 0;
}

void PageIndicator::SelectPage(int pageNumber) {
  // Checked against pagesCount, not indicators.size(), which also counts the hidden spares.
  if (pageNumber < 0 || pageNumber >= pagesCount) return;
  Engine::Ui::Toggle* toggle = indicators[static_cast<std::size_t>(pageNumber)].Get();
  if (!toggle) return;
  toggle->SetIsOn(true);  // in the group, which switches the others off
  selectedPage = pageNumber;
}

void PageIndicator::Describe(Engine::Fields<PageIndicator>& f) {
  f.Field("pageIndicatorPrefab", &PageIndicator::pageIndicatorPrefab);
}

Engine::Ui::Toggle* PageIndicator::MakeIndicator() {
  if (!pageIndicatorPrefab) {
    Engine::Log::Warning("ui", "PageIndicator has no pageIndicatorPrefab: the page gets no indicator");
    return nullptr;
  }
  Engine::GameObject& copy = Engine::Instantiate(*pageIndicatorPrefab, &transform());
  auto* toggle = copy.GetComponent<Engine::Ui::Toggle>();
  if (!toggle) {
    Engine::Log::Warning("ui", "The page indicator template \"" + pageIndicatorPrefab.path() + "\" has no Toggle on its root");
    // The copy already hangs under this object and would stay there unused.
    Engine::Destroy(&copy);
    return nullptr;
  }
  // Stored only once a toggle is found, so a failed attempt takes up no page index.
  indicators.emplace_back(toggle);
  return toggle;
}

}  // namespace UI::Widgets
