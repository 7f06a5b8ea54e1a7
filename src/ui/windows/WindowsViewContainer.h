#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/data/DataNode.h"
#include "engine/data/Fields.h"
#include "engine/data/TemplateDef.h"
#include "engine/di/IInitializable.h"
#include "engine/di/TypeName.h"

namespace UI::Windows {

/// The designers' list of window view templates (a data asset), and the lookup from a view type
/// to its template that Initialize builds from it. Each template's root carries one window view;
/// the view's own type is its key, so one template serves each view type.
class WindowsViewContainer final : public Engine::Di::IInitializable {
 public:
  /// Rebuilds `views` from `appViews` in list order; a view type listed again is logged and
  /// skipped (the first template wins).
  void Initialize() override;

  /// The template whose root view is a T, or null (logged) when the list has none.
  template <typename T>
  std::shared_ptr<const Engine::TemplateDef> GetView() const {
    auto found = views.find(typeid(T));
    if (found != views.end()) return found->second;
    LogMissing(Engine::Di::TypeName<T>());
    return nullptr;
  }

  /// Designer field: "appViews", the view templates.
  static void Describe(Engine::Fields<WindowsViewContainer>& f) { f.Field("appViews", &WindowsViewContainer::appViews); }
  /// Refuses an entry that is empty or whose root carries no window view.
  static void Check(const WindowsViewContainer& record, const Engine::DataNode& root);

  // Designer field.
  std::vector<Engine::AssetRef<const Engine::TemplateDef>> appViews;

 private:
  static void LogMissing(const std::string& typeName);

  std::unordered_map<std::type_index, std::shared_ptr<const Engine::TemplateDef>> views;
};

}  // namespace UI::Windows
