/*
 * Builds a whole shop screen from JSON templates and real injection contexts, so that tests drive
 * it as a player would. The constructor registers component types and templates, Items fills the
 * inventories, Compose builds the inactive hierarchy and starts the project and scene contexts,
 * and Open shows the view and runs frames until it is at rest. The profile is resolved from the
 * scene's container, so a test that changes it before the first showing calls Compose, then
 * Profile, then Open. The inventories, configuration, store and reward manager stay members of the
 * fixture and are lent to the containers. The destructor takes everything down in reverse: screen
 * objects, scene context, project context.
 */
#pragma once
// A shop screen in a headless UI: a 600 × 400 pager at the screen's centre with a page indicator,
// cells of 150 in pages of three a row, a preview drawer, the user profile on save files of a
// temporary folder and the unlock services the game derives. Tests show the screen, tap and
// swipe with a scripted pointer, and look at the pages, cells, preview and wallet.
#include <memory>
#include <string>
#include <vector>

#include "../../engine/ui/UiFixture.h"
#include "ShopTestSupport.h"
#include "engine/core/Log.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/EngineComponents.h"
#include "engine/data/MemoryAssetFiles.h"
#include "engine/data/ResourceStore.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"
#include "engine/platform/PersistentDataPath.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiComponents.h"
#include "shared/common/PageIndicator.h"
#include "shared/profile/UserProfileInstaller.h"
#include "shared/save/SaveSystemInstaller.h"
#include "shared/shop/ShopComponents.h"
#include "shared/shop/ShopConfiguration.h"
#include "shared/shop/ShopController.h"
#include "shared/shop/ShopDependencyInstaller.h"
#include "shared/shop/ShopView.h"
#include "shared/shop/ShopViewListener.h"

namespace ShopTest {

// Turns a lambda into an installer, so that bindings can refer to the fixture's own objects. What
// the lambda captures has to live until the bindings are installed.
struct FnInstaller : Engine::Di::Installer {
  explicit FnInstaller(std::function<void(Engine::Di::Container&)> f) : install(std::move(f)) {}
  void InstallBindings(Engine::Di::Container& c) override { install(c); }
  std::function<void(Engine::Di::Container&)> install;
};

// The field values of ShopListElement are paths from the cell to its children: Price/Cost is the
// child Cost of the child Price. The icon is no raycast target, so a tap at the cell's centre goes
// to the cell's own image and not to the icon above it.
inline const char* kCell = R"({"components": [
    {"type": "RectTransform", "fields": {"sizeDelta": [150, 150]}},
    {"type": "Image"},
    {"type": "ShopListElement", "fields": {"lockState": "Lock", "priceHolder": "Price", "cost": "Price/Cost",
      "selection": "Frame", "itemIcon": "Icon"}}],
  "children": [
    {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image", "fields": {"raycastTarget": false}}]},
    {"name": "Lock", "components": [{"type": "RectTransform"}]},
    {"name": "Price", "components": [{"type": "RectTransform"}],
     "children": [{"name": "Cost", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
    {"name": "Frame", "components": [{"type": "RectTransform"}]}]})";
// Three cells of 150 with two gaps of 20 take 490 of the pager's 600, so a row fits with room at
// both sides. With six items to a page, wrapping after three makes two rows.
inline const char* kPage = R"({"components": [
    {"type": "RectTransform"},
    {"type": "HorizontalLayoutGroup", "fields": {"spacing": 20, "wrapAfter": 3, "childAlignment": "MiddleCenter"}},
    {"type": "ShopShowroomPage"}]})";
inline const char* kDrawer = R"({"components": [{"type": "ItemPreviewDrawer", "fields": {"Root": "Stage"}}],
  "children": [{"name": "Stage"}]})";
// A bare object is enough: PreviewName just reads its name.
inline const char* kPreview = R"({"name": "Look"})";
inline const char* kDot = R"({"components": [{"type": "RectTransform", "fields": {"sizeDelta": [20, 20]}}, {"type": "Toggle"}]})";

/// Counts what the screen tells its listener.
class CountingListener final : public ShopViewListener {
 public:
  // Keeps the calls in order, repeats included, so a test can compare the whole sequence of page
  // and kind.
  void OnPageChanged(int page, int category) override { pages.push_back({page, category}); }
  std::vector<std::pair<int, int>> pages;
};

class ShopScreenFixture : public UiTest::UiFixture {
 protected:
  ShopScreenFixture() {
    // Set before the project context starts, so that the save system's files land in the temporary
    // folder.
    Engine::PersistentDataPath::SetOverride(temp_.Path());
    // Templates refer to components by type name, so the types are registered ahead of the first
    // LoadTemplate.
    Engine::RegisterEngineComponents(components_);
    Engine::Ui::RegisterUiComponents(components_);
    components_.Register<UI::Widgets::PageIndicator>("PageIndicator");
    RegisterShopComponents(components_);
    files_->Set("templates/ShopCell.json", kCell);
    files_->Set("templates/ShopPage.json", kPage);
    files_->Set("templates/ShopDrawer.json", kDrawer);
    files_->Set("templates/Look.json", kPreview);
    files_->Set("templates/Dot.json", kDot);
    preview_ = store_.LoadTemplate("Look");
    runner_.categoryId = "runner";
    stick_.categoryId = "stick";
    configuration_.maxItemsPerPage = 6;
    // The configuration wants shared pointers, but the inventories are members of the fixture. The
    // empty deleters keep the last pointer from deleting them.
    configuration_.Inventories = {{"Runner", std::shared_ptr<ShopInventory>(&runner_, [](ShopInventory*) {})},
                                  {"Stick", std::shared_ptr<ShopInventory>(&stick_, [](ShopInventory*) {})}};
  }
  ~ShopScreenFixture() override {
    // The screen goes first, while the profile its model follows is there (as at a scene's end).
    const std::vector<Engine::Transform*> roots = runtime.scenes().ActiveOrDefault().roots();
    // Walks a copy of the root list, so that destroying a root cannot disturb the loop.
    for (Engine::Transform* root : roots) Engine::DestroyImmediate(&root->gameObject());
    // The scene context was built on the project context, so it is released first.
    scene_.reset();
    project_.reset();
  }

  /// Fills the runner inventory: the default look, then `coins` coins items, `keys` keys items
  /// and `rewards` reward items; every item has the preview.
  void Items(int coins, int keys, int rewards, int coinCost = 50) {
    // Replaces what an earlier call put there. The default look is itself a coins item, so 6 coins
    // items make seven of that kind.
    runner_.inventory = {ShopTest::Coins("default_item", 0, false)};
    for (int i = 0; i < coins; ++i) runner_.inventory.push_back(ShopTest::Coins("coins" + std::to_string(i), coinCost));
    for (int i = 0; i < keys; ++i) runner_.inventory.push_back(ShopTest::Keys("keys" + std::to_string(i), 2));
    for (int i = 0; i < rewards; ++i) runner_.inventory.push_back(ShopTest::Reward("reward" + std::to_string(i)));
    // Done once the list is complete, so no item is missed. The items share one template: the
    // preview's name tells that something is shown, not which item.
    for (auto& good : runner_.inventory) good.previewPrefab = {"Look", preview_};
    stick_.inventory = {ShopTest::Coins("oak", 10)};
  }

  /// Builds the hidden screen and composes the contexts, which inject it.
  void Compose() {
    // The screen has to be in the scene before the scene context starts, or its components would
    // not be injected.
    BuildScreen();
    project_ = std::make_unique<Engine::Di::ProjectContext>();
    project_->AddInstaller<QuorlinCommon::SaveSystem::SaveSystemInstaller>();
    project_->AddInstaller<QuorlinCommon::UserProfile::UserProfileInstaller>();
    // Binds the fixture's own store, the one that holds the templates set in the constructor.
    project_->AddInstaller<FnInstaller>([this](Engine::Di::Container& c) { c.Bind<Engine::ResourceStore>().FromInstance(store_); });
    project_->Start();
    scene_ = std::make_unique<Engine::Di::SceneContext>(runtime.scenes().ActiveOrDefault(), *project_);
    scene_->AddInstaller<FnInstaller>([this](Engine::Di::Container& c) {
      c.Bind<ShopConfiguration>().FromInstance(configuration_);
      c.Bind<IRewardManager>().FromInstance(rewards);
      // Three bindings of one interface, in the order rewards, keys, coins. The names mean the
      // classes nested in this fixture, which hide the RewardService of the namespace.
      c.Bind<IUnlockService>().To<RewardService>().AsSingle();
      c.Bind<IUnlockService>().To<KeysService>().AsSingle();
      c.Bind<IUnlockService>().To<CoinsService>().AsSingle();
    });
    // The installer's fields are filled before the scene context starts and its bindings are made
    // from them.
    installer_.objectPoolHolder = &poolHolder_->transform();
    installer_.shopListElementPrefab = {"ShopCell", store_.LoadTemplate("ShopCell")};
    installer_.shopShowroomPagePrefab = {"ShopPage", store_.LoadTemplate("ShopPage")};
    // Wrapped in a lambda because the installer is a member here, while AddInstaller creates the
    // installers it is asked for.
    scene_->AddInstaller<FnInstaller>([this](Engine::Di::Container& c) { installer_.InstallBindings(c); });
    scene_->Start();
  }
  void Open() {
    // Composes just the first time, so a test may call Compose itself and prepare the profile
    // before the screen is shown.
    if (!scene_) Compose();
    view_->Show();
    Settle();
  }
  void Settle() {
    // A fixed number of frames, enough for layout and the pager's movement to come to rest before
    // positions are read or pages compared.
    for (int i = 0; i < 60; ++i) Frame();
  }

  template <typename T>
  T& Resolve() {
    // Needs Compose to have run: before it there is no scene context to ask.
    return scene_->GetContainer().Resolve<T>();
  }
  BaseUserProfileModel& Profile() { return Resolve<BaseUserProfileModel>(); }
  ShopView& View() { return *view_; }
  Engine::Ui::HorizontalScrollSnap& Pager() { return *pager_; }
  UI::Widgets::PageIndicator& Indicator() { return *indicator_; }
  CountingListener& Listener() { return *listener_; }

  /// Every page of the screen in pager order: the ids its cells show.
  std::vector<std::vector<std::string>> PageIds() {
    std::vector<std::vector<std::string>> pages;
    for (const auto& [kind, list] : View().Pages())
      for (const auto& page : list) {
        // Added before its cells are read, so a page without cells would show up as an empty list
        // and not vanish from the result.
        pages.emplace_back();
        for (std::size_t i = 0; i < page->ElementCount(); ++i) pages.back().push_back(page->Element(i)->Item()->InventoryId());
      }
    return pages;
  }
  /// The cell showing `id`, on whichever page.
  ShopListElement* Cell(const std::string& id) {
    for (const auto& [kind, list] : View().Pages())
      for (const auto& page : list)
        for (std::size_t i = 0; i < page->ElementCount(); ++i)
          if (page->Element(i)->Item()->InventoryId() == id) return page->Element(i);
    return nullptr;
  }
  /// Taps the cell of `id` with the pointer at its centre (its page must be on screen).
  void TapCell(const std::string& id) {
    ShopListElement* cell = Cell(id);
    // A failed ASSERT leaves this helper, not the test that called it; the test goes on with
    // nothing tapped.
    ASSERT_NE(cell, nullptr) << id;
    Tap(Center(*cell->GetComponent<Engine::Ui::RectTransform>()));
    Settle();
  }
  std::string PreviewName() {
    // Neither a drawer nor a view need exist. Both cases give the empty string, which tests read
    // as no preview.
    auto* drawer = View().PreviewDrawer();
    auto* look = drawer ? drawer->CurrentView() : nullptr;
    return look ? look->name() : "";
  }
  std::string SelectedId() {
    // The empty string stands for no selected cell as well as for a cell without an item.
    auto* cell = View().SelectedElement();
    return cell && cell->Item() ? cell->Item()->InventoryId() : "";
  }

  /// The game's services: one per spendable currency, and the reward one.
  class CoinsService final : public CurrencyService {
   public:
    using Inject = Engine::Di::Deps<BaseUserProfileModel&>;
    // The currency is fixed here, so the container has to supply just the profile, as Inject
    // lists.
    explicit CoinsService(BaseUserProfileModel& p) : CurrencyService(p, Currencies::COINS) {}
  };
  class KeysService final : public CurrencyService {
   public:
    using Inject = Engine::Di::Deps<BaseUserProfileModel&>;
    explicit KeysService(BaseUserProfileModel& p) : CurrencyService(p, Currencies::KEYS) {}
  };
  // Unlike the namespace's class of the same name, this one declares Inject, which tells the
  // container what to pass to the inherited constructor.
  class RewardService final : public BaseUnlockWithRewardService {
   public:
    using Inject = Engine::Di::Deps<BaseUserProfileModel&, IRewardManager&>;
    using BaseUnlockWithRewardService::BaseUnlockWithRewardService;
    std::shared_ptr<QuorlinCommon::UserProfile::IInventoryItem> ConvertGoodToInventory(const IShopItem& item) override {
      // The owned item carries nothing but the id; price and kind stay with the designer's list.
      return std::make_shared<OwnedItem>(item.InventoryId());
    }
  };

  // Public, so that tests can look at the pending requests and answer them when they choose.
  ScriptedRewardManager rewards;

 private:
  void BuildScreen() {
    Engine::Ui::Canvas& canvas = MakeCanvas();
    poolHolder_ = &Engine::GameObject::Create("Pool");
    Engine::GameObject& shop = Engine::GameObject::Create("Shop");
    shop.SetActive(false);  // woken below, once its fields are set
    shop.transform().SetParent(&canvas.transform(), false);
    auto& shopRect = shop.AddComponent<Engine::Ui::RectTransform>();
    // Anchors at opposite corners and a size delta of zero make the shop fill the canvas.
    shopRect.SetAnchors({0, 0}, {1, 1});
    shopRect.SetSizeDelta({0, 0});
    Engine::Ui::RectTransform& pagerRect = MakeImage(shopRect, "Pager", {0, 0}, {600, 400});
    Engine::Ui::RectTransform& content = MakeRect(pagerRect, "Content", {0, 0}, {0, 0});
    auto& scroll = pagerRect.gameObject().AddComponent<Engine::Ui::ScrollRect>();
    scroll.SetContent(&content);
    // Leaves horizontal movement alone, the direction in which pages are swiped.
    scroll.SetVertical(false);
    pager_ = &pagerRect.gameObject().AddComponent<Engine::Ui::HorizontalScrollSnap>();
    // The pager reaches down to -200 and this strip starts at -280, so the dots never lie under a
    // cell that is tapped.
    Engine::Ui::RectTransform& dots = MakeRect(shopRect, "Dots", {0, -300}, {400, 40});
    dots.gameObject().AddComponent<Engine::Ui::ToggleGroup>();
    indicator_ = &dots.gameObject().AddComponent<UI::Widgets::PageIndicator>();
    indicator_->pageIndicatorPrefab = {"Dot", store_.LoadTemplate("Dot")};
    listener_ = &shop.AddComponent<CountingListener>();
    view_ = &shop.AddComponent<ShopView>();
    // The view's references are set by hand here, as a scene file would do, and have to be
    // complete before the object wakes.
    view_->itemPreviewDrawerPrefab = {"ShopDrawer", store_.LoadTemplate("ShopDrawer")};
    view_->scrollPager = pager_;
    view_->pageIndicator = indicator_;
    view_->defaultShopInventoryCategory = "runner";
    view_->shopViewListener = listener_;
    shop.SetActive(true);  // as the game's host builds it: awake, then shown (or hidden)
  }

 protected:
  // First of the members, so the folder is removed last, after whatever may still use its files.
  SaveTestSupport::TempFolder temp_;
  Engine::ComponentRegistry components_;
  std::shared_ptr<Engine::MemoryAssetFiles> files_ = std::make_shared<Engine::MemoryAssetFiles>();
  // Built from components_ and files_, so it has to stay below both.
  Engine::ResourceStore store_{components_, files_};
  std::shared_ptr<const Engine::TemplateDef> preview_;
  ShopInventory runner_, stick_;
  ShopConfiguration configuration_;
  ShopDependencyInstaller installer_;
  std::unique_ptr<Engine::Di::ProjectContext> project_;
  std::unique_ptr<Engine::Di::SceneContext> scene_;

 private:
  // These pointers do not own: the objects belong to the scene. They are null until Compose builds
  // the screen, and dangle once a test destroys it.
  Engine::GameObject* poolHolder_ = nullptr;
  ShopView* view_ = nullptr;
  Engine::Ui::HorizontalScrollSnap* pager_ = nullptr;
  UI::Widgets::PageIndicator* indicator_ = nullptr;
  CountingListener* listener_ = nullptr;
};

}  // namespace ShopTest
