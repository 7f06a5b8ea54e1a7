/*
 * Reads an ads scenario from JSON and keeps the one chosen for the run. Load fetches the text and
 * gives it to Parse, which hands the members to the small readers; these refuse a wrong value on
 * the node that holds it. Network changes stay optional until ApplyTo lays them over a behaviour.
 * SetForRun stores a scenario in the current runtime context, where ForRun finds it.
 */
#include "services/ads/AdsScenario.h"

#include <cmath>
#include <limits>

#include "engine/core/OutsideFile.h"
#include "engine/core/RuntimeContext.h"
#include "engine/data/DataError.h"
#include "engine/data/DataNode.h"
#include "engine/data/JsonParser.h"

namespace Ads {
namespace {

// A time of the scenario: `lo` is 0, or -1 for "never".
double Seconds(const Engine::DataNode& v, double lo, const char* what) {
  // Built first because both failures use it: "seconds" with a lower bound of -1 gives "a number
  // of seconds from -1 (never) to 1e9".
  const std::string expected = std::string("a number of ") + what + (lo < 0.0 ? " from -1 (never)" : " from 0") + " to 1e9";
  if (!v.json().is_number()) v.Fail(expected);
  const double d = v.json().get<double>();
  // NaN would slip through both comparisons, so it is caught by the finite test. With a bound of
  // -1, a value such as -0.5 is accepted as well.
  if (!std::isfinite(d) || d < lo || d > 1e9) v.Fail(expected);
  return d;
}

double Share(const Engine::DataNode& v) {
  if (!v.json().is_number()) v.Fail("a share from 0 to 1");
  const double d = v.json().get<double>();
  if (!(d >= 0.0 && d <= 1.0)) v.Fail("a share from 0 to 1");
  return d;
}

void ReadNetwork(const Engine::DataNode& n, AdsScenario::NetworkChanges& b) {
  n.Object("an object of the network's behaviour");
  n.CheckKeys({"interstitialFill", "rewardedFill", "bannerFill", "loadDelay", "interstitialSeconds", "rewardedSeconds",
               "rewardLag", "failWhileShownAfter", "autoCloseAfter", "seed"},
              "the network's behaviour (the application keys are the settings' own)");
  // A key that is left out leaves its optional empty, which later means no change to that setting.
  if (auto v = n.Find("interstitialFill")) b.interstitialFill = Share(*v);
  if (auto v = n.Find("rewardedFill")) b.rewardedFill = Share(*v);
  if (auto v = n.Find("bannerFill")) b.bannerFill = Share(*v);
  if (auto v = n.Find("loadDelay")) b.loadDelay = Seconds(*v, 0.0, "seconds");
  if (auto v = n.Find("interstitialSeconds")) b.interstitialSeconds = Seconds(*v, 0.0, "seconds");
  if (auto v = n.Find("rewardedSeconds")) b.rewardedSeconds = Seconds(*v, 0.0, "seconds");
  if (auto v = n.Find("rewardLag")) b.rewardLag = Seconds(*v, 0.0, "seconds");
  if (auto v = n.Find("failWhileShownAfter")) b.failWhileShownAfter = Seconds(*v, -1.0, "seconds");
  if (auto v = n.Find("autoCloseAfter")) b.autoCloseAfter = Seconds(*v, -1.0, "seconds");
  if (auto v = n.Find("seed")) {
    // The range is tested on 64 bits before the cast, since 4294967296 would otherwise wrap to 0.
    // Negative numbers and fractions are not unsigned and fail first.
    if (!v->json().is_number_unsigned() || v->json().get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max())
      v->Fail("a whole number from 0 to 4294967295");
    b.seed = static_cast<std::uint32_t>(v->json().get<std::uint64_t>());
  }
}

// The callers copy the returned reference into the request, which outlives the parsed document.
const std::string& Name(const Engine::DataNode& v, const char* what) {
  const std::string& s = v.String(std::string("a ") + what + " name");
  if (s.empty() || s.size() > 64) v.Fail(std::string("a ") + what + " name of 1 to 64 characters");
  return s;
}

AdsScenario::Request ReadRequest(const Engine::DataNode& r) {
  r.Object("a request object");
  r.CheckKeys({"at", "on", "interstitial", "rewarded", "window"}, "a request");
  AdsScenario::Request request;
  auto at = r.Find("at");
  auto on = r.Find("on");
  // Equal answers mean that both are given or neither is, and both cases are refused.
  if (at.has_value() == on.has_value()) r.Fail("exactly one of \"at\" (game seconds) or \"on\" (a window's name)");
  if (at) request.at = Seconds(*at, 0.0, "game seconds");
  if (on) request.on = Name(*on, "window");
  auto interstitial = r.Find("interstitial");
  auto rewarded = r.Find("rewarded");
  auto window = r.Find("window");
  // The three flags are added as numbers: a request with a placement and a window gives 2, an
  // empty one 0, and only 1 passes. The last branch below may therefore use the window without
  // testing it.
  if (int(interstitial.has_value()) + int(rewarded.has_value()) + int(window.has_value()) != 1)
    r.Fail("exactly one of \"interstitial\", \"rewarded\" (a placement) or \"window\"");
  if (interstitial) {
    request.kind = AdsScenario::Request::Kind::Interstitial;
    request.placement = Name(*interstitial, "placement");
  } else if (rewarded) {
    request.kind = AdsScenario::Request::Kind::Rewarded;
    request.placement = Name(*rewarded, "placement");
  } else {
    request.kind = AdsScenario::Request::Kind::Window;
    // The JSON value itself is compared, so a number or an object here fails with the same message
    // as a wrong name.
    if (window->json() != "NoAds") window->Fail("\"NoAds\", the one window a scenario may open");
    request.window = "NoAds";
  }
  return request;
}

}  // namespace

AdsScenario AdsScenario::Parse(std::string_view text, const std::string& file) {
  const Engine::Json document = Engine::JsonParser::Parse(text, file);
  const Engine::DataNode root(document, file);
  root.Object("an ads scenario object");
  root.CheckKeys({"network", "requests"}, "an ads scenario");
  AdsScenario scenario;
  // Both members may be absent: an empty object gives a scenario without changes or requests.
  if (auto n = root.Find("network")) ReadNetwork(*n, scenario.network);
  if (auto list = root.Find("requests")) {
    const std::size_t count = list->Array("an array of requests").size();
    // Checked before the first request is read, so an overlong list fails at once. Accepted
    // requests keep the file's order.
    if (count > 1000) list->Fail("at most 1000 requests");
    for (std::size_t i = 0; i < count; ++i) scenario.requests.push_back(ReadRequest(list->At(i)));
  }
  return scenario;
}

AdsScenario AdsScenario::Load(const std::string& path) {
  // The size limit also bounds what a pipe can deliver.
  Engine::OutsideFile::Result file = Engine::OutsideFile::Read(path, kMaxFileBytes, Engine::OutsideFile::Pipes::Allowed);
  if (!file) throw Engine::DataError(path, "", "a readable ads scenario (" + file.problem + ")");
  return Parse(file.text, path);
}

// Tests whether a value was given, not whether it is zero: a load delay of 0 replaces the setting,
// while an absent one leaves it.
void AdsScenario::NetworkChanges::ApplyTo(AdNetworkBehaviour& b) const {
  if (interstitialFill) b.interstitialFill = *interstitialFill;
  if (rewardedFill) b.rewardedFill = *rewardedFill;
  if (bannerFill) b.bannerFill = *bannerFill;
  if (loadDelay) b.loadDelay = *loadDelay;
  if (interstitialSeconds) b.interstitialSeconds = *interstitialSeconds;
  if (rewardedSeconds) b.rewardedSeconds = *rewardedSeconds;
  if (rewardLag) b.rewardLag = *rewardLag;
  if (failWhileShownAfter) b.failWhileShownAfter = *failWhileShownAfter;
  if (autoCloseAfter) b.autoCloseAfter = *autoCloseAfter;
  if (seed) b.seed = *seed;
}

namespace {
// A type of its own, because the context looks its slots up by type.
struct RunScenario {
  std::optional<AdsScenario> scenario;
};
}  // namespace

const AdsScenario* AdsScenario::ForRun() {
  const auto* slot = Engine::RuntimeContext::Current().Find<RunScenario>();
  // Null both when no slot exists and when the slot holds no scenario. The pointer leads into the
  // slot, so do not keep it across a call to SetForRun.
  return slot && slot->scenario ? &*slot->scenario : nullptr;
}

// Passing an empty optional clears the run's scenario.
void AdsScenario::SetForRun(std::optional<AdsScenario> scenario) {
  Engine::RuntimeContext::Current().Get<RunScenario>().scenario = std::move(scenario);
}

}  // namespace Ads
