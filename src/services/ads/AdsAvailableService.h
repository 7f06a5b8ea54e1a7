#pragma once

namespace Ads {

// A stand-in until the ads service with its pacing rules exists: the screens only hold it.
/// Whether advertisements may be offered; nothing asks it yet.
class AdsAvailableService {};

}  // namespace Ads
