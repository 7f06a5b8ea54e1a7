/*
 * Plays a scripted list of ad requests against a running game. Each Poll walks the list in order,
 * asks Due whether a request still open has reached its moment, and passes it to Make. A request
 * with a time is judged by the game clock, one without by the window on top of the UI scene's
 * stack.
 */
#include "app/run/AdsScenarioPilot.h"

#include "app/run/FlowWatch.h"
#include "app/run/GameRun.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "services/ads/AdsService.h"
#include "ui/windows/NoAdsWindowController.h"
#include "ui/windows/ShowModalWindowCommandProvider.h"
#include "ui/windows/WindowsController.h"

namespace App {
namespace {

using Kind = Ads::AdsScenario::Request::Kind;

// Null while the UI scene has no container; Due takes that as not yet.
UI::Windows::WindowsController* Windows(const GameRun& run) {
  Engine::Di::Container* ui = run.sceneContainer("Ui");
  return ui ? ui->TryResolve<UI::Windows::WindowsController>() : nullptr;
}

}  // namespace

bool AdsScenarioPilot::Due(const Ads::AdsScenario::Request& request, const GameRun& run) const {
  // The slack absorbs floating-point rounding: a request for 0.3 is due at a clock of 0.2999999999
  // instead of a frame later.
  if (request.at) return Engine::Time::time() + 1e-9 >= *request.at;
  const UI::Windows::WindowsController* windows = Windows(run);
  if (!windows || windows->OpenedWindows().empty()) return false;
  // The last entry is the top of the stack; a window covered by another does not match.
  return FlowWatch::WindowName(*windows->OpenedWindows().back()) == request.on;
}

void AdsScenarioPilot::Make(const Ads::AdsScenario::Request& request, GameRun& run) {
  if (request.kind == Kind::Window) {
    Engine::Di::Container* ui = run.sceneContainer("Ui");
    if (!ui) {
      Engine::Log::Warning("ads", "The ads scenario's window request came before the UI scene: it is dropped");
      return;
    }
    ui->Resolve<UI::Windows::ShowModalWindowCommandProvider>().Create()->Execute<UI::Windows::NoAdsWindowController>();
    return;
  }
  auto& ads = run.project().Resolve<Ads::AdsService>();
  if (request.kind == Kind::Interstitial)
    ads.ShowInterstitialAwaitable(request.placement);
  else
    ads.ShowRewardedAwaitable(request.placement);
}

void AdsScenarioPilot::Poll(GameRun& run) {
  for (std::size_t i = 0; i < requests_.size(); ++i) {
    if (done_[i] || !Due(requests_[i], run)) continue;
    // Set before Make, so a request that is dropped or fails there is not tried again in the next
    // frame.
    done_[i] = true;
    Make(requests_[i], run);
  }
}

}  // namespace App
