#pragma once

namespace Support {

/// The installed application's version, as the build stamped it ("1.0.0").
const char* BuildVersion();

}  // namespace Support
