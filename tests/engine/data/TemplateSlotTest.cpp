#include "DataFixture.h"
#include "engine/data/EngineComponents.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TemplateSlot.h"
#include "engine/di/Context.h"
#include "engine/di/Lazy.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

using namespace DataTest;

namespace {

// Holds the HUD without making it; notes whether it existed when the scene started.
struct HudOpener : Di::IInitializable {
  using Inject = Di::Deps<Di::Lazy<Hud>>;
  explicit HudOpener(Di::Lazy<Hud> hud) : hud(std::move(hud)) {}
  void Initialize() override { madeAtStart = hud.IfMade() != nullptr; }
  Di::Lazy<Hud> hud;
  bool madeAtStart = true;
};

// The HUD comes from its slot, built when first asked for.
struct SlotHudInstaller : Di::Installer {
  TemplateSlot* slot = nullptr;
  void InstallBindings(Di::Container& c) override {
    c.Bind<Tuning>().FromInstance(std::make_shared<Tuning>());
    c.Bind<Hud>().FromMethod([s = slot](Di::Container& owner) -> Hud& { return s->BuildFor<Hud>(&owner); }).AsSingle();
    c.BindInterfacesAndSelfTo<HudOpener>().AsSingle();
  }
  static void Describe(Fields<SlotHudInstaller>& f) { f.Field("slot", &SlotHudInstaller::slot); }
};

// The HUD's place sits between two siblings, stretched over the canvas.
const char* kUi = R"({
  "installers": [{"type": "SlotHudInstaller", "fields": {"slot": "Canvas/HudSlot"}}],
  "objects": [{"name": "Canvas", "children": [
    {"name": "Back"},
    {"name": "HudSlot", "components": [{"type": "TemplateSlot", "fields": {"template": "HudPanel"}}]},
    {"name": "Front"}
  ]}]
})";

}  // namespace

struct TemplateSlotTest : DataFixture {
  SceneManager& scenes = runtime.scenes();
  std::unique_ptr<SceneLoader> loader;

  TemplateSlotTest() {
    RegisterEngineComponents(components);
    installers.Register<SlotHudInstaller>("SlotHudInstaller");
    Put("ProjectContext.json", R"({"installers": [{"type": "WalletInstaller", "fields": {"startCoins": 7}}]})");
    Put("scenes/Ui.json", kUi);
    Put("templates/HudPanel.json",
        R"({"name": "HudPanel", "children": [{"name": "Counter", "components": [{"type": "Hud"}]}]})");
    loader = std::make_unique<SceneLoader>(store, scenes);
    loader->StartProject();
  }
  Di::Container& ContainerOf(Scene& scene) { return loader->ContextOf(scene)->GetContainer(); }
};

TEST_F(TemplateSlotTest, TheCopyIsBuiltInItsSlotWhenFirstAskedForAndInjectedBeforeItWakes) {
  Scene& ui = scenes.LoadScene("Ui");
  Di::Container& container = ContainerOf(ui);
  Transform& canvas = ui.GetRootGameObjects()[0]->transform();
  TemplateSlot* slot = canvas.Find("HudSlot")->gameObject().GetComponent<TemplateSlot>();
  ASSERT_NE(slot, nullptr);

  // Loaded and started: the HUD's holder exists, the HUD does not.
  HudOpener& opener = container.Resolve<HudOpener>();
  EXPECT_FALSE(opener.madeAtStart);
  EXPECT_EQ(slot->built(), nullptr);
  EXPECT_TRUE(slot->transform().children().empty());
  EXPECT_EQ(container.FindMade<Hud>(), nullptr);

  // First use: the template is copied under the slot, injected from the scene and the project.
  Hud& hud = opener.hud.Get();
  GameObject* copy = slot->built();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "HudPanel");
  EXPECT_EQ(copy->transform().parent(), &slot->transform());
  EXPECT_EQ(hud.transform().parent(), &copy->transform());
  EXPECT_TRUE(hud.injectedBeforeAwake);
  ASSERT_NE(hud.wallet, nullptr);
  EXPECT_EQ(hud.wallet->coins, 7);
  EXPECT_EQ(hud.gameObject().scene(), &ui);

  // One copy, in the slot's place among its siblings.
  EXPECT_EQ(&container.Resolve<Hud>(), &hud);
  EXPECT_EQ(&slot->Build(&container), copy);
  EXPECT_EQ(slot->transform().children().size(), 1u);
  std::vector<std::string> order;
  for (Transform* child : canvas.children()) order.push_back(child->gameObject().name());
  EXPECT_EQ(order, (std::vector<std::string>{"Back", "HudSlot", "Front"}));
}

TEST_F(TemplateSlotTest, FaultsNameTheSlotTheTemplateAndWhatWasMissing) {
  // A template that is not there is a fault of the scene file, found when it is read.
  Put("scenes/Ui.json", R"({"objects": [{"name": "Slot", "components": [
    {"type": "TemplateSlot", "fields": {"template": "Nowhere"}}]}]})");
  EXPECT_NE(FaultOf([&] { scenes.LoadScene("Ui"); }).find("scenes/Ui.json: /objects/0/components/0/fields/template"),
            std::string::npos);

  // A slot with no template, and a template without what is asked of it, fail on first use.
  GameObject& empty = GameObject::Create("EmptySlot");
  TemplateSlot& none = empty.AddComponent<TemplateSlot>();
  try {
    none.Build();
    ADD_FAILURE() << "an empty slot built something";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "The slot \"EmptySlot\" names no template to build");
  }
  Put("scenes/Ui.json", R"({"objects": [{"name": "StickSlot", "components": [
    {"type": "TemplateSlot", "fields": {"template": "HudPanel"}}]}]})");
  Scene& ui = scenes.LoadScene("Ui");
  TemplateSlot* slot = ui.GetRootGameObjects()[0]->GetComponent<TemplateSlot>();
  ASSERT_NE(slot, nullptr);
  try {
    slot->BuildFor<Stick>();
    ADD_FAILURE() << "found a Stick in a template without one";
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find("The template \"HudPanel\" of slot \"StickSlot\" holds no"), std::string::npos)
        << e.what();
  }
}
