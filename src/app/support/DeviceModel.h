#pragma once
#include <string>

namespace Support {

/// The device's model for the support mail: the machine's product name as its firmware gives it,
/// or "Unknown device" where none can be read.
std::string DeviceModel();

}  // namespace Support
