/*
 * Binds the ad network's settings to their data members and checks the loaded values. Check goes
 * through the keys, the shares and the times in turn, and each failure is raised on the node at
 * fault, with a text that says what was expected.
 */
#include "services/ads/AdNetworkSettings.h"

#include <cmath>

#include "engine/data/DataNode.h"

namespace Ads {

// The behaviour fields belong to the base struct but are bound beside the keys, so the data file
// is one flat object.
void AdNetworkSettings::Describe(Engine::Fields<AdNetworkSettings>& f) {
  f.Field("ironSourceIosKey", &AdNetworkSettings::ironSourceIosKey);
  f.Field("ironSourceAndroidKey", &AdNetworkSettings::ironSourceAndroidKey);
  f.Field("interstitialFill", &AdNetworkSettings::interstitialFill);
  f.Field("rewardedFill", &AdNetworkSettings::rewardedFill);
  f.Field("bannerFill", &AdNetworkSettings::bannerFill);
  f.Field("loadDelay", &AdNetworkSettings::loadDelay);
  f.Field("interstitialSeconds", &AdNetworkSettings::interstitialSeconds);
  f.Field("rewardedSeconds", &AdNetworkSettings::rewardedSeconds);
  f.Field("rewardLag", &AdNetworkSettings::rewardLag);
  f.Field("failWhileShownAfter", &AdNetworkSettings::failWhileShownAfter);
  f.Field("autoCloseAfter", &AdNetworkSettings::autoCloseAfter);
  f.Field("seed", &AdNetworkSettings::seed);
}

// "12ab" fails on its length and "12AB34CD" on its capitals, while "12ab34cd" passes.
bool AdNetworkSettings::IsAppKey(const std::string& key) {
  if (key.size() != 8) return false;
  for (char c : key)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// Messages name the field, never the key it holds.
void AdNetworkSettings::Check(const AdNetworkSettings& s, const Engine::DataNode& root) {
  for (const char* key : {"ironSourceIosKey", "ironSourceAndroidKey"}) {
    auto node = root.Find(key);
    // Fail must not return, because the node is dereferenced below.
    if (!node) root.Fail(std::string("the member \"") + key + "\": the ad network's application key");
    const std::string& value = std::string(key) == "ironSourceIosKey" ? s.ironSourceIosKey : s.ironSourceAndroidKey;
    if (!IsAppKey(value)) node->Fail("8 lowercase hexadecimal characters (the ad network's application key)");
  }
  // Points at the member when the file has it, otherwise at the whole document.
  auto fail = [&root](const char* key, const std::string& expected) {
    if (auto node = root.Find(key)) node->Fail(expected);
    root.Fail(expected);
  };
  const std::pair<const char*, double> shares[] = {
      {"interstitialFill", s.interstitialFill}, {"rewardedFill", s.rewardedFill}, {"bannerFill", s.bannerFill}};
  // The range test is negated so that NaN, for which both comparisons are false, is refused.
  for (const auto& [key, v] : shares)
    if (!(v >= 0.0 && v <= 1.0)) fail(key, "a share from 0 to 1");
  const std::pair<const char*, double> times[] = {{"loadDelay", s.loadDelay},
                                                  {"interstitialSeconds", s.interstitialSeconds},
                                                  {"rewardedSeconds", s.rewardedSeconds},
                                                  {"rewardLag", s.rewardLag}};
  // Infinity would pass the comparison with 0, hence the finite test.
  for (const auto& [key, v] : times)
    if (!(std::isfinite(v) && v >= 0.0)) fail(key, "a number of seconds, 0 or more");
  // A negative number is valid here and means never, so only non-finite values are refused.
  for (const auto& [key, v] : {std::pair{"failWhileShownAfter", s.failWhileShownAfter},
                               std::pair{"autoCloseAfter", s.autoCloseAfter}})
    if (!std::isfinite(v)) fail(key, "a number of seconds (below 0: never)");
}

}  // namespace Ads
