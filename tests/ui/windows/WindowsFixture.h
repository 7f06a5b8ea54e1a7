#pragma once
// A UI scene in miniature for the window system: three small windows (A, B, C) whose
// controllers write what happens to them into a journal, their view templates in memory, a
// canvas whose child is the views root, and the system's bindings in a fresh container.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/EngineComponents.h"
#include "engine/data/MemoryAssetFiles.h"
#include "engine/data/ResourceStore.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "ui/windows/BaseWindowController.h"
#include "ui/windows/BaseWindowView.h"
#include "ui/windows/HideModalWindowCommandProvider.h"
#include "ui/windows/HideWindowCommandProvider.h"
#include "ui/windows/ShowModalWindowCommandProvider.h"
#include "ui/windows/ShowWindowCommandProvider.h"
#include "ui/windows/UiWindowsComponents.h"
#include "ui/windows/WindowsController.h"
#include "ui/windows/WindowsSystemInstaller.h"
#include "ui/windows/WindowsViewContainer.h"

namespace WindowsTest {

using Journal = std::vector<std::string>;

struct AView : UI::Windows::BaseWindowView {};
struct BView : UI::Windows::BaseWindowView {};
struct CView : UI::Windows::BaseWindowView {};

/// What the journal hears about each window, beyond its show and hide lines.
struct Counts {
  int made = 0;
  int initialized = 0;
  int disposed = 0;
  bool viewBeforeInitialize = false;
};

/// A window that writes "<name> show" and "<name> hide" into the journal.
template <typename TView, char Name>
class JournalWindow : public UI::Windows::BaseWindowController<TView> {
 public:
  using Inject = Engine::Di::Deps<Journal&, std::vector<Counts>&>;
  JournalWindow(Journal& journal, std::vector<Counts>& counts) : journal_(journal), counts_(counts.at(Name - 'A')) {
    ++counts_.made;
  }
  void ShowWindow() override {
    UI::Windows::BaseWindowController<TView>::ShowWindow();
    journal_.push_back(std::string(1, Name) + " show");
  }
  void HideWindow() override {
    UI::Windows::BaseWindowController<TView>::HideWindow();
    journal_.push_back(std::string(1, Name) + " hide");
  }

 protected:
  void DoInitialize() override {
    ++counts_.initialized;
    counts_.viewBeforeInitialize = this->WindowView.Get() != nullptr;
  }
  void DoDispose() override { ++counts_.disposed; }

 private:
  Journal& journal_;
  Counts& counts_;
};

using AWindow = JournalWindow<AView, 'A'>;
using BWindow = JournalWindow<BView, 'B'>;
using CWindow = JournalWindow<CView, 'C'>;

/// A view template whose root carries `view` and a rectangle placed off the views root's
/// stretch, so that the factory's placement shows.
inline std::string ViewTemplate(const std::string& view) {
  return R"({"components": [
    {"type": "RectTransform", "fields": {"anchoredPosition": [30, 40], "sizeDelta": [-50, 70]}},
    {"type": ")" + view + R"("}], "scale": [2, 2, 2]})";
}

class WindowsFixture : public ::testing::Test {
 public:  // the step tables of the tests call these from lambdas
  WindowsFixture() {
    Engine::RegisterEngineComponents(components_);
    Engine::Ui::RegisterUiComponents(components_);
    UI::Windows::RegisterUiWindowsComponents(components_);
    components_.Register<AView>("AView");
    components_.Register<BView>("BView");
    components_.Register<CView>("CView");
    for (const char* view : {"AView", "BView", "CView"}) files_->Set(std::string("templates/") + view + ".json", ViewTemplate(view));
    Engine::GameObject& canvas = scene_.CreateGameObject("Canvas");
    canvas.AddComponent<Engine::Ui::RectTransform>();
    canvas.AddComponent<Engine::Ui::Canvas>();
    Engine::GameObject& root = scene_.CreateGameObject("Views");
    root.transform().SetParent(&canvas.transform(), false);
    viewsRoot_ = &root.AddComponent<Engine::Ui::RectTransform>();
  }
  ~WindowsFixture() override { container_.reset(); }

  /// A fresh UI container whose view list holds the templates named, in order.
  void Compose(const std::vector<std::string>& views = {"AView", "BView", "CView"}) {
    container_.reset();
    journal_.clear();
    counts_.assign(3, Counts{});
    viewList_ = std::make_shared<UI::Windows::WindowsViewContainer>();
    for (const std::string& view : views) viewList_->appViews.emplace_back(view, store_.LoadTemplate(view));
    container_ = std::make_unique<Engine::Di::Container>();
    container_->Bind<Journal>().FromInstance(journal_);
    container_->Bind<std::vector<Counts>>().FromInstance(counts_);
    UI::Windows::WindowsSystemInstaller installer;
    installer.windowsViewContainer = {"Windows", viewList_};
    installer.viewsRoot = viewsRoot_;
    container_->Install(installer);
    container_->Start();
  }

  template <typename T>
  T& Resolve() {
    return container_->Resolve<T>();
  }
  UI::Windows::WindowsController& Windows() { return Resolve<UI::Windows::WindowsController>(); }

  // The four ways to open and close, each through its command as the screens do.
  template <typename T>
  void Open() {
    Resolve<UI::Windows::ShowWindowCommandProvider>().Create()->Execute<T>();
  }
  template <typename T>
  void OpenModal() {
    Resolve<UI::Windows::ShowModalWindowCommandProvider>().Create()->Execute<T>();
  }
  void Close() { Resolve<UI::Windows::HideWindowCommandProvider>().Create()->Execute(); }
  void CloseModal() { Resolve<UI::Windows::HideModalWindowCommandProvider>().Create()->Execute(); }

  /// The stack, bottom first, as window names ("A", "B", ...).
  std::vector<std::string> Stack() {
    std::vector<std::string> names;
    for (UI::Windows::IWindowController* w : Windows().OpenedWindows()) {
      if (dynamic_cast<AWindow*>(w)) names.push_back("A");
      else if (dynamic_cast<BWindow*>(w)) names.push_back("B");
      else if (dynamic_cast<CWindow*>(w)) names.push_back("C");
    }
    return names;
  }
  /// The view objects under the views root.
  std::vector<Engine::GameObject*> Views() {
    std::vector<Engine::GameObject*> out;
    for (Engine::Transform* child : viewsRoot_->transform().children()) out.push_back(&child->gameObject());
    return out;
  }
  template <typename TView>
  TView* ViewOf() {
    return viewsRoot_->gameObject().GetComponentInChildren<TView>(true);
  }

  Engine::Runtime runtime_;
  Engine::Scene& scene_ = runtime_.scenes().CreateScene("Ui");
  Engine::ComponentRegistry components_;
  std::shared_ptr<Engine::MemoryAssetFiles> files_ = std::make_shared<Engine::MemoryAssetFiles>();
  Engine::ResourceStore store_{components_, files_};
  Engine::Ui::RectTransform* viewsRoot_ = nullptr;
  std::shared_ptr<UI::Windows::WindowsViewContainer> viewList_;
  Journal journal_;
  std::vector<Counts> counts_;
  std::unique_ptr<Engine::Di::Container> container_;
};

}  // namespace WindowsTest
