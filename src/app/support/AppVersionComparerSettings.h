#pragma once
#include <string>

#include "engine/data/Fields.h"

namespace Support {

/// The store pages the update window sends the player to (designer data).
struct AppVersionComparerSettings {
  std::string IosStoreUrl;
  std::string AndroidStoreUrl;

  /// The store page of this platform's build: the Android one.
  const std::string& GetStoreUrl() const { return AndroidStoreUrl; }

  static void Describe(Engine::Fields<AppVersionComparerSettings>& f) {
    f.Field("IosStoreUrl", &AppVersionComparerSettings::IosStoreUrl)
        .Field("AndroidStoreUrl", &AppVersionComparerSettings::AndroidStoreUrl);
  }
};

}  // namespace Support
