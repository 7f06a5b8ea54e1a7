/*
 * Follows a run from the outside and reports its scenes, window stacks, saves, wallet and counter
 * text. Most of this comes through events joined in the constructor. The window stack can be
 * joined only once a scene with a windows controller has loaded, and is left when that scene
 * unloads; the counter's text is compared on each Poll instead. The last balance and text are
 * kept, so that a wallet entry can give the change and an unchanged text is not repeated.
 */
#include "app/run/FlowWatch.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "app/run/GameReport.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"
#include "engine/di/Container.h"
#include "engine/di/Context.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/track/LevelReward.h"
#include "shared/profile/BaseUserProfileModel.h"
#include "shared/profile/Currencies.h"
#include "shared/save/DataContainer.h"
#include "ui/screens/HudView.h"
#include "ui/screens/ResourceWidgetView.h"
#include "ui/windows/WindowsController.h"

namespace App {
namespace {

using QuorlinCommon::SaveSystem::DataContainer;
using QuorlinCommon::UserProfile::BaseUserProfileModel;

constexpr const char* kMainScreen = "MainScreen";  // WindowName of the main screen's controller

std::string Demangled(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, so it has to be freed here once copied. On
  // failure the raw type name is used, and freeing null does nothing.
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string text = status == 0 && name ? name : type.name();
  std::free(name);
  return text;
}

// The label of the HUD's counter, or null while it has none.
const Engine::Ui::Text* CounterLabel(const UI::Hud::HudView& hud) {
  const UI::Hud::ResourceWidgetView* widget = hud.resourceWidgetView.Get();
  return widget ? widget->label.Get() : nullptr;
}

}  // namespace

FlowWatch::FlowWatch(GameReport& report, Engine::SceneManager& scenes, Engine::SceneLoader& loader,
                     Engine::Di::Container& project)
    : report_(report), scenes_(scenes), loader_(loader) {
  auto* reward = project.TryResolve<Game::Settings::LevelReward>();
  // Chosen once: the currency the level reward pays, or coins when the project has no such reward.
  // Balance, and with it every wallet entry, looks at this currency alone.
  currency_ = reward ? reward->RewardData.ItemId : std::string(QuorlinCommon::UserProfile::Currencies::COINS);
  if (project.HasBinding<DataContainer>()) {
    saves_ = project.ResolveShared<DataContainer>();
    savedId_ = saves_->OnSaved.Join([this](bool written) { report_.Add(Engine::Time::time(), "save", written); });
  }
  if (project.HasBinding<BaseUserProfileModel>()) {
    profile_ = project.ResolveShared<BaseUserProfileModel>();
    // Needs profile_ and currency_, and comes before the Join so that the first change is measured
    // from the starting balance.
    balance_ = Balance();
    walletId_ = profile_->OnWalletUpdated.Join([this] { OnWallet(); });
  }
  loadedId_ = scenes_.OnSceneLoaded.Join([this](Engine::Scene& scene) { Loaded(scene); });
  unloadedId_ = scenes_.OnSceneUnloaded.Join([this](Engine::Scene& scene) { Unloading(scene); });
}

FlowWatch::~FlowWatch() {
  scenes_.OnSceneLoaded.Leave(loadedId_);
  scenes_.OnSceneUnloaded.Leave(unloadedId_);
  if (saves_) saves_->OnSaved.Leave(savedId_);
  if (profile_) profile_->OnWalletUpdated.Leave(walletId_);
  // windows_ is a plain pointer that Unloading clears along with its scene, so it is still set
  // only if that scene was never reported as unloaded.
  if (windows_) windows_->OnStackChanged.Leave(stackId_);
}

std::string FlowWatch::WindowName(const UI::Windows::IWindowController& window) {
  // typeid gives the window's actual class. UI::Windows::NoAdsWindowController loses its
  // namespaces, then its ending, and becomes "NoAds".
  std::string name = Demangled(typeid(window));
  if (auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
  constexpr std::string_view kEnding = "WindowController";
  // The size test is strict so that a class named just "WindowController" keeps its name and does
  // not end up empty.
  if (name.size() > kEnding.size() && name.ends_with(kEnding)) name.resize(name.size() - kEnding.size());
  return name;
}

void FlowWatch::Loaded(Engine::Scene& scene) {
  report_.Add(Engine::Time::time(), "scene", {{"load", scene.name()}});
  // The first HUD found is kept; later scenes are searched only while hud_ holds none.
  if (!hud_)
    if (auto* hud = scene.FindObjectOfType<UI::Hud::HudView>(true)) hud_ = hud;
  Engine::Di::Context* context = loader_.ContextOf(scene);
  // One controller is followed at a time: while it is set, a controller in another scene is passed
  // over.
  if (windows_ || !context || !context->GetContainer().HasBinding<UI::Windows::WindowsController>()) return;
  windows_ = &context->GetContainer().Resolve<UI::Windows::WindowsController>();
  windowsScene_ = &scene;
  stackId_ = windows_->OnStackChanged.Join([this](const auto& stack) { OnStack(stack); });
  if (!windows_->OpenedWindows().empty()) OnStack(windows_->OpenedWindows());  // opened while it loaded
}

void FlowWatch::Unloading(Engine::Scene& scene) {
  report_.Add(Engine::Time::time(), "scene", {{"unload", scene.name()}});
  // Clearing both pointers keeps the destructor from leaving the event a second time and lets the
  // next scene with a controller be joined.
  if (windows_ && windowsScene_ == &scene) {
    windows_->OnStackChanged.Leave(stackId_);
    windows_ = nullptr;
    windowsScene_ = nullptr;
  }
}

void FlowWatch::OnStack(const std::vector<UI::Windows::IWindowController*>& stack) {
  nlohmann::ordered_json names = nlohmann::ordered_json::array();
  for (const UI::Windows::IWindowController* window : stack) {
    names.push_back(WindowName(*window));
    // Looks at every window in the stack, not just the top one, and stays true after the main
    // screen has closed.
    mainScreenShown_ = mainScreenShown_ || names.back() == kMainScreen;
  }
  report_.Add(Engine::Time::time(), "windows", std::move(names));
}

double FlowWatch::Balance() const { return profile_->GetCurrencyCount(currency_); }

void FlowWatch::OnWallet() {
  // From 120 to 150 the change is 30; from 150 to 100 it is -50. An update that did not touch this
  // currency is still reported, with a change of 0.
  const double balance = Balance();
  report_.Add(Engine::Time::time(), "wallet", {{"change", balance - balance_}, {"balance", balance}});
  balance_ = balance;
}

void FlowWatch::Poll() {
  const UI::Hud::HudView* hud = hud_.Get();
  const Engine::Ui::Text* label = hud ? CounterLabel(*hud) : nullptr;
  // hudSeen_ lets the first label through even if its text equals the initial hudText_. While
  // there is no label the last text is kept, so a counter that comes back unchanged adds nothing.
  if (!label || (hudSeen_ && label->text() == hudText_)) return;
  hudSeen_ = true;
  hudText_ = label->text();
  report_.Add(Engine::Time::time(), "hud", hudText_);
}

}  // namespace App
