/*
 * Builds the lookup from view type to template, and checks the designers' list behind it. Both use
 * the same test of an entry: it is set and its root carries a window view. Check reports a bad
 * entry at its index, while Initialize passes over it.
 */
#include "ui/windows/WindowsViewContainer.h"

#include <cxxabi.h>

#include <cstdlib>
#include <optional>

#include "engine/core/Log.h"
#include "ui/windows/BaseWindowView.h"

namespace UI::Windows {

namespace {

/// The type of the window view on the template's root, or none.
std::optional<std::type_index> ViewTypeOf(const Engine::TemplateDef& view) {
  // Children are not searched, and the first match decides. A root with a NoAdsWindowView gives
  // that type, not the base's.
  for (const Engine::ComponentDef& component : view.root.Components())
    if (component.type->IsA<BaseWindowView>()) return component.type->type();
  return std::nullopt;
}

/// The type's full name, namespaces included, as the log gives it.
std::string FullName(std::type_index type) {
  int status = 0;
  // The demangled name is allocated with malloc, hence free as the deleter.
  std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                       &std::free);
  return status == 0 && readable ? readable.get() : type.name();
}

}  // namespace

void WindowsViewContainer::Initialize() {
  // Without this, a second Initialize would report the types as already listed.
  views.clear();
  for (const auto& view : appViews) {
    if (!view) continue;  // Check refuses these in files
    std::optional<std::type_index> type = ViewTypeOf(*view);
    if (!type) continue;
    if (views.contains(*type)) {
      Engine::Log::Error("ui", "Windows container already has view with type : " + FullName(*type));
      continue;
    }
    views.emplace(*type, view.shared());
  }
}

void WindowsViewContainer::LogMissing(const std::string& typeName) {
  Engine::Log::Error("ui", "Windows container does not contain view with type : " + typeName);
}

void WindowsViewContainer::Check(const WindowsViewContainer& record, const Engine::DataNode& root) {
  for (std::size_t i = 0; i < record.appViews.size(); ++i) {
    const auto& view = record.appViews[i];
    // A view type listed twice passes here; Initialize logs it.
    if (view && ViewTypeOf(*view)) continue;
    root.Member("appViews").At(i).Fail("a view template whose root carries a window view");
  }
}

}  // namespace UI::Windows
